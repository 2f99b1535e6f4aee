// The ad helper: one banner for the whole process, shown, hidden and moved
// by the screens.
#pragma once

#include "engine/base/Ref.h"
#include "game/bridges/AdBannerView.h"

namespace quillop {

class ADHelp {
 public:
  // Made on first use (creating and loading the banner), never destroyed.
  static ADHelp* sharedInstance();

  AdBannerView* getView() const { return banner_.get(); }
  bool showAD();
  void hideAD();
  void moveToTop();
  void moveToBottom();
  void createAD() {}

 private:
  ADHelp();
  engine::RefPtr<AdBannerView> banner_;
};

}  // namespace quillop
