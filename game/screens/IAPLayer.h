// The store: a scrolling list with the balances, a one-time reward of 5
// coins, one key for 200 coins and 30 coins for one key.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "game/core/AlertView.h"
#include "game/screens/StoreBalances.h"

namespace quillop {

class IAPLayer : public engine::Layer, public AlertViewDelegate, public engine::ScrollViewDelegate {
 public:
  // On entering, the list scrolls to the content offset (0, targetOffset).
  static engine::RefPtr<engine::Scene> scene(float targetOffset, bool flag);
  explicit IAPLayer(float targetOffset);
  void onEnter() override;

  void refreshKeyCoinCount() { balances.refresh(); }
  void coinKeyItemClicked(engine::MenuItem* sender);
  void exchangeItemClicked(engine::MenuItem* sender);
  void shareItemClicked(engine::MenuItem* sender);
  void backMenuClicked(engine::MenuItem* sender);
  void alertViewClickedButtonAtIndex(AlertView* view, int index) override;
  void scrollViewDidScroll(engine::ScrollView*) override {}

  engine::ScrollView* getScrollView() const { return scrollView; }

  static constexpr int kKeyPrice = 30;
  static constexpr int kReward = 5;
  static constexpr float kListHeight = 2220;

 private:
  void showGuide();

  engine::ScrollView* scrollView = nullptr;
  BalanceLabels balances;
  float targetOffset;
  float rowScale = 1;
};

}  // namespace quillop
