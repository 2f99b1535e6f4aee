/*
 * Shows the saved key and coin counts and trades coins for a key in two steps. The offer checks
 * the balance and opens a dialog, and the dialog's delegate then calls the purchase. Labels are
 * never adjusted directly: each refresh reads the saved counts again, so it must follow a change
 * to them.
 */
#include "game/screens/StoreBalances.h"

#include "engine/base/Format.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"

namespace quillop {
namespace {

engine::LabelTTF* addBalance(engine::Node& parent, engine::Vec2 position) {
  auto label = engine::LabelTTF::create("", "AvenirNextCondensed-Heavy", 50);
  label->setPosition(position);
  // The parent holds the label from here on; the plain pointer is good only while the parent keeps
  // it.
  engine::LabelTTF* raw = label.get();
  parent.addChild(label);
  return raw;
}

}  // namespace

void BalanceLabels::addTo(engine::Node& parent, engine::Vec2 keyAt, engine::Vec2 coinAt) {
  keyLabel = addBalance(parent, keyAt);
  coinLabel = addBalance(parent, coinAt);
  refresh();
}

// Needs addTo to have run first, as both label pointers start out null.
void BalanceLabels::refresh() {
  keyLabel->setString(engine::format("%d", getIntByKey(keys::kKeyCount)));
  coinLabel->setString(engine::format("%d", getIntByKey(keys::kCoinCount)));
}

void addRowText(engine::Node& parent, const char* textKey, float fontSize, engine::Size box, engine::Vec2 position) {
  auto label = engine::LabelTTF::create(Common::getLocalString(textKey), "Arial", fontSize, box, engine::TextHAlignment::Left);
  label->setColor({0, 0, 0});
  label->setPosition(position);
  parent.addChild(label);
}

void showNotice(engine::Node& screen, const char* textKey) {
  screen.addChild(AlertView::create("tips_title_tips.png", Common::getLocalString(textKey), nullptr, AlertViewTypeOk));
}

void offerKeyForCoins(engine::Node& screen, AlertViewDelegate* delegate, int price) {
  // A balance equal to the price is enough: 300 coins buy a key priced at 300, 299 do not.
  if (getIntByKey(keys::kCoinCount) < price) {
    showNotice(screen, "coin_lack");
    return;
  }
  screen.addChild(AlertView::create("tips_title_tips.png", Common::getLocalString("exchange_key"), delegate, AlertViewTypeNoYes));
}

// Expects offerKeyForCoins to have checked the balance beforehand.
void buyKeyForCoins(engine::Node& screen, BalanceLabels& balances, int price) {
  {
    // Both counts change within this batch, and its block closes before the labels are read again.
    Common::SaveBatch trade;
    saveIntByKey(keys::kKeyCount, addToCount(getIntByKey(keys::kKeyCount), 1));
    saveIntByKey(keys::kCoinCount, addToCount(getIntByKey(keys::kCoinCount), -price));
  }
  balances.refresh();
  showNotice(screen, "exchange_success");
}

}  // namespace quillop
