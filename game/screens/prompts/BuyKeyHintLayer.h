// No key left: offers the coin shop.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class BuyKeyHintLayer : public engine::Layer {
 public:
  static engine::RefPtr<BuyKeyHintLayer> create() { return engine::makeRef<BuyKeyHintLayer>(); }
  BuyKeyHintLayer();
  void noItemClicked(engine::MenuItem* sender);
  void yesItemClicked(engine::MenuItem* sender);
};

}  // namespace quillop
