// Confirms trading one key for 200 coins in the store.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class IAPLayer;

class ExchangeConfirmLayer : public engine::Layer {
 public:
  static engine::RefPtr<ExchangeConfirmLayer> create() { return engine::makeRef<ExchangeConfirmLayer>(); }
  ExchangeConfirmLayer();
  void noMenuClicked(engine::MenuItem* sender);
  void yesMenuClicked(engine::MenuItem* sender);
  // The store that opened it, not owned: refreshed and told of success.
  IAPLayer* owner = nullptr;
};

}  // namespace quillop
