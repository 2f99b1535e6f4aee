/*
 * Works out one scale for the whole column, from which slot() and place() derive every position.
 * slotsByPlace() supplies the slot numbers they take, counted from 0 at the top.
 */
#include "game/screens/party/PartyRowList.h"

#include <algorithm>
#include <numeric>

#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

namespace {
// A row's strip and the gap under it, at full size.
constexpr float kRowWidth = 600;
constexpr float kRowPitch = 118;
// Under the title ribbon and the round's title, over the button.
constexpr float kRoomAbove = 250;
constexpr float kRoomBelow = 190;
constexpr float kMoveSeconds = 0.45f;
}  // namespace

PartyRowList::PartyRowList(int count) {
  top_ = visible::safeTop() - kRoomAbove;
  const float room = top_ - (visible::safeBottom() + kRoomBelow);
  // The tightest limit wins: 8 rows in a room of 708 give 708 / 944 = 0.75 and a pitch of 88.5. A
  // count of 0 is taken as 1 to avoid dividing by zero.
  scale_ = std::min({1.0f, visible::fitScale(kRowWidth + 20), room / (kRowPitch * static_cast<float>(std::max(count, 1)))});
  pitch_ = kRowPitch * scale_;
}

engine::Vec2 PartyRowList::slot(int index) const { return {320, top_ - pitch_ * (static_cast<float>(index) + 0.5f)}; }

void PartyRowList::place(engine::Node& row, int from, int to, float delay) const {
  row.setScale(scale_);
  row.setPosition(slot(from));
  if (from == to) return;
  row.runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::EaseInOut::create(engine::MoveTo::create(kMoveSeconds, slot(to)), 2)}));
}

std::vector<int> slotsByPlace(const std::vector<int>& places) {
  std::vector<int> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting gives the seat in each slot, and the loop below inverts that: places {3, 1, 2} give
  // order {1, 2, 0} and slots {2, 0, 1}.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places[a] < places[b]; });
  std::vector<int> slots(places.size());
  for (size_t slot = 0; slot < order.size(); ++slot) slots[order[slot]] = static_cast<int>(slot);
  return slots;
}

}  // namespace quillop
