// The column of player rows on the tally and the standings: one slot per
// player between the title and the button, the rows as large as fit, and
// the move of each row from the slot it starts in to the one it earned.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillop {

class PartyRowList {
 public:
  // Slots for `count` rows, best first from the top.
  explicit PartyRowList(int count);

  float scale() const { return scale_; }
  engine::Vec2 slot(int index) const;
  // Puts `row` in slot `from`; after `delay` seconds it slides to slot `to`.
  void place(engine::Node& row, int from, int to, float delay) const;

 private:
  float scale_;
  float pitch_;
  float top_;
};

// Each player's slot when sorted by place, seat order among equals:
// `places` 1-based in seat order; the result is in seat order too.
std::vector<int> slotsByPlace(const std::vector<int>& places);

}  // namespace quillop
