// The key and coin balances both store screens show, and the trade of coins
// for a key that both offer at their own price.
#pragma once

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "game/core/AlertView.h"

namespace quillop {

// "%d" of "key_count" and "coin_count" in AvenirNextCondensed-Heavy 50.
struct BalanceLabels {
  // Adds both labels to `parent` at the given points.
  void addTo(engine::Node& parent, engine::Vec2 keyAt, engine::Vec2 coinAt);
  void refresh();
  engine::LabelTTF* keyLabel = nullptr;
  engine::LabelTTF* coinLabel = nullptr;
};

// A row's black, left-aligned text wrapped in its box.
void addRowText(engine::Node& parent, const char* textKey, float fontSize, engine::Size box, engine::Vec2 position);

// Asks to confirm the trade when "coin_count" covers the price, with
// `delegate` hearing the answer; otherwise reports the lack of coins.
void offerKeyForCoins(engine::Node& screen, AlertViewDelegate* delegate, int price);
// The confirmed trade: one key more, the price in coins less, then the report.
void buyKeyForCoins(engine::Node& screen, BalanceLabels& balances, int price);

// An OK-only message over the screen.
void showNotice(engine::Node& screen, const char* textKey);

}  // namespace quillop
