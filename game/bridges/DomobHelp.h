// The second ad network's interstitials.
#pragma once

#include "engine/base/Ref.h"

namespace quillop {

class DomobHelp : public engine::Ref {
 public:
  static engine::RefPtr<DomobHelp> create() { return engine::makeRef<DomobHelp>(); }
  void createInterAD();
  void showInterAD();
};

}  // namespace quillop
