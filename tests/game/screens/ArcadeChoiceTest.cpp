// The arcade run's choice of its next level and the roulette's path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/screens/ArcadeChoice.h"

namespace quillop {
namespace {

// These cases fix how an arcade run picks its next level: take the first page of six that still
// has unplayed levels, list those in order, and use the draw modulo their number as the index. The
// draw itself comes from arcadeDraw, tested separately against the C library's generator, and the
// roulette's path is a fixed order over the six positions of a page.
struct ChoiceCase {
  const char* what;
  std::vector<int> played;
  int draw;
  std::optional<int> choice;
};

class ArcadeChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ArcadeChoice, TakesTheDrawAmongTheFirstPageWithUnplayedLevels) {
  // Twenty-four levels make four pages of six.
  std::vector<bool> played(24, false);
  for (int i : GetParam().played) played[static_cast<size_t>(i)] = true;
  EXPECT_EQ(chooseArcadeLevel(played, GetParam().draw), GetParam().choice);
}

std::vector<int> upTo(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

// With 0, 2 and 4 played, levels 1, 3 and 5 are left, and draw 1 takes the second, 3. On a fresh
// page, draw 99 leaves remainder 3 and draw 100 leaves 4. When nothing is left there is no choice,
// whatever the draw.
INSTANTIATE_TEST_SUITE_P(
    Runs, ArcadeChoice,
    ::testing::Values(ChoiceCase{"FreshRunFirstOfPageOne", {}, 0, 0}, ChoiceCase{"FreshRunWrapsInPageOne", {}, 99, 3},
                      ChoiceCase{"RareHundredStaysInPageOne", {}, 100, 4},
                      ChoiceCase{"TwoLeftEvenDraw", {0, 1, 2, 3}, 42, 4}, ChoiceCase{"TwoLeftOddDraw", {0, 1, 2, 3}, 43, 5},
                      ChoiceCase{"GapsInPageOne", {0, 2, 4}, 1, 3},
                      ChoiceCase{"PageOneDoneMovesToPageTwo", upTo(6), 7, 7},
                      ChoiceCase{"PageTwoGapsAreFilledBeforePageThree", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}, 55, 7},
                      ChoiceCase{"LastPage", upTo(18), 20, 20}, ChoiceCase{"LastLevelLeft", upTo(23), 99, 23},
                      ChoiceCase{"EveryLevelPlayed", upTo(24), 10, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ArcadeDraw, ScalesTheGeneratorsNextNumberToAHundred) {
  // Seeding twice with the same value lets the test read the number that arcadeDraw will get next.
  srand48(7);
  const long next = lrand48();
  srand48(7);
  EXPECT_EQ(arcadeDraw(), static_cast<int>(static_cast<float>(next) / 2147483648.0f * 100.0f));
  for (int i = 0; i < 200; ++i) {
    const int n = arcadeDraw();
    EXPECT_GE(n, 0);
    // 100 is within range: lrand48 stays below 2147483648, but its largest values round up to that
    // as a float, which makes the quotient exactly 1.
    EXPECT_LE(n, 100);
  }
}

// Positions run down the left column as 0, 1, 2 and down the right one as 3, 4, 5, so clockwise is
// across the top, down the right side and back up the left.
TEST(Roulette, GoesClockwiseFromTheTopLeft) { EXPECT_EQ(rouletteOrder(), (std::vector<int>{0, 3, 4, 5, 2, 1})); }

}  // namespace
}  // namespace quillop
