// The coin shop: the balances and 300 coins for one key.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/core/AlertView.h"
#include "game/screens/StoreBalances.h"

namespace quillop {

// Tapping exchange only opens a dialog. The trade runs later, when that dialog calls back here
// with index 1; another index leaves both balances alone.
class ShopLayer : public engine::Layer, public AlertViewDelegate {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ShopLayer>(); }
  ShopLayer();

  void refreshKeyCoinCount() { balances.refresh(); }
  void coinKeyItemClicked(engine::MenuItem* sender);
  void backMenuClicked(engine::MenuItem* sender);
  void alertViewClickedButtonAtIndex(AlertView* view, int index) override;

  // In coins. The offer and the purchase both receive it, so the amount checked is the amount
  // charged.
  static constexpr int kKeyPrice = 300;

 private:
  BalanceLabels balances;
};

}  // namespace quillop
