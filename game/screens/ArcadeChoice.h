// How an arcade run picks its next level: page by page, a random unplayed
// level of the first page that still has one.
#pragma once

#include <optional>
#include <vector>

namespace quillop {

inline constexpr int kLevelsPerPage = 6;

// int(lrand48() / 2^31 * 100) in single precision: 0..99, rarely 100.
int arcadeDraw();

// The list position to play next, given which positions have a result in the
// run and a draw; none once every level has been played.
std::optional<int> chooseArcadeLevel(const std::vector<bool>& played, int draw);

// The page's positions clockwise from the top left around the two columns.
std::vector<int> rouletteOrder();

}  // namespace quillop
