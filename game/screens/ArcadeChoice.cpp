/*
 * Picks the next arcade level from a draw and gives the order in which the highlight visits a
 * page.
 */
#include "game/screens/ArcadeChoice.h"

#include "game/framework/RandomDraws.h"

namespace quillop {

int arcadeDraw() { return draw::percent(); }

std::optional<int> chooseArcadeLevel(const std::vector<bool>& played, int draw) {
  const int count = static_cast<int>(played.size());
  for (int first = 0; first < count; first += kLevelsPerPage) {
    std::vector<int> unplayed;
    for (int i = first; i < first + kLevelsPerPage && i < count; ++i) {
      if (!played[static_cast<size_t>(i)]) unplayed.push_back(i);
    }
    // With positions 1, 4 and 5 unplayed, a draw of 50 gives 50 % 3 = 2, so position 5.
    if (!unplayed.empty()) return unplayed[static_cast<size_t>(draw) % unplayed.size()];
  }
  return std::nullopt;
}

std::vector<int> rouletteOrder() { return {0, 3, 4, 5, 2, 1}; }

}  // namespace quillop
