/*
 * Table-driven check of BombBot::pick, which takes three clocks and their stopped flags and
 * returns the index of the one to stop, or -1 for none.
 */
#include "game/levels/BombBot.h"

#include <gtest/gtest.h>

#include <array>

namespace quillop {
namespace {

struct PickCase {
  const char* name;
  // Milliseconds left on each clock, matched by index with the stopped flags.
  std::array<int, 3> msLeft;
  std::array<bool, 3> stopped;
  int pick;
};

class BombBotPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(BombBotPick, StopsTheLowestClockOnlyOnceItIsLate) {
  EXPECT_EQ(BombBot::pick(GetParam().msLeft, GetParam().stopped), GetParam().pick);
}

// The first two rows pin the threshold: 251 ms is still too early, 250 ms is late enough. A clock
// at 0 is passed over, so {0, 3000, 3000} gives -1.
INSTANTIATE_TEST_SUITE_P(
    Clocks, BombBotPick,
    ::testing::Values(PickCase{"all_early", {3000, 900, 251}, {false, false, false}, -1},
                      PickCase{"one_late", {3000, 250, 900}, {false, false, false}, 1},
                      PickCase{"lowest_first", {240, 3000, 120}, {false, false, false}, 2},
                      PickCase{"stopped_ignored", {240, 3000, 120}, {false, false, true}, 0},
                      PickCase{"all_stopped", {100, 100, 100}, {true, true, true}, -1},
                      PickCase{"exploded_ignored", {0, 3000, 3000}, {false, false, false}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillop
