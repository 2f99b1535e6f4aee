/*
 * Pins down two pure lookups: which of 18 scripts a random draw selects, and which places a move's
 * name exchanges. A draw is taken as a fraction of 2^31, cut to whole hundredths, and reduced
 * modulo 18. A move name gives its first two numbers as a pair, or nothing for a feint.
 */
#include "game/levels/ShellScripts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quillop {
namespace {

// One past the largest draw, so valid draws run from 0 to kTwoTo31 - 1.
constexpr long kTwoTo31 = 2147483648L;

struct DrawCase {
  const char* name;
  long draw;
  size_t script;
};

class ScriptDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ScriptDraw, ADrawPicksItsHundredthModuloEighteen) {
  EXPECT_EQ(shellScriptForDraw(GetParam().draw), GetParam().script);
}

// The extra 1000 keeps a draw clear of the hundredth's edge: the integer division loses almost 48
// by the 99th, and floats near 2^31 lie 128 apart. 99 modulo 18 is 9, and the largest draw counts
// as 100, which gives 10.
INSTANTIATE_TEST_SUITE_P(Draws, ScriptDraw,
                         ::testing::Values(DrawCase{"zero", 0, 0},
                                           DrawCase{"just_under_one_hundredth", kTwoTo31 / 100 - 1000, 0},
                                           DrawCase{"one_hundredth", kTwoTo31 / 100 + 1000, 1},
                                           DrawCase{"seventeen", kTwoTo31 / 100 * 17 + 1000, 17},
                                           DrawCase{"eighteen_wraps", kTwoTo31 / 100 * 18 + 1000, 0},
                                           DrawCase{"ninety_nine", kTwoTo31 / 100 * 99 + 1000, 9},
                                           // Single precision rounds the top draws up to u = 1.
                                           DrawCase{"largest", kTwoTo31 - 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptDraw, TheFirstTenScriptsAreSlightlyLikelier) {
  std::array<int, 18> chances{};
  for (int hundredth = 0; hundredth < 100; ++hundredth) {
    ++chances[shellScriptForDraw(kTwoTo31 / 100 * hundredth + 1000)];
  }
  // 100 hundredths are five full turns of 18 plus 10 left over, so scripts 0 to 9 get a sixth
  // chance: 10 * 6 + 8 * 5 = 100.
  for (size_t script = 0; script < 18; ++script) EXPECT_EQ(chances[script], script < 10 ? 6 : 5) << script;
}

struct MoveCase {
  const char* move;
  bool swaps;
  int first;
  int second;
};

class MoveNames : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveNames, ASwapNamesThePlacesItExchangesAndAFeintNone) {
  const auto places = placesSwapped(GetParam().move);
  // Stops here on a mismatch. For a feint the case's two zeros are fillers and are not compared.
  ASSERT_EQ(places.has_value(), GetParam().swaps);
  if (places) {
    EXPECT_EQ(*places, std::make_pair(GetParam().first, GetParam().second));
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveNames,
                         ::testing::Values(MoveCase{"swap_0_1", true, 0, 1}, MoveCase{"swap_0_2_2-1", true, 0, 2},
                                           MoveCase{"swap_1_2_1-0", true, 1, 2}, MoveCase{"noswap_0_1", false, 0, 0},
                                           MoveCase{"noswap_1_2", false, 0, 0}),
                         [](const auto& info) {
                           std::string name = info.param.move;
                           // GoogleTest names take letters, digits and underscores, so
                           // swap_0_2_2-1 runs as swap_0_2_2_1.
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
}  // namespace quillop
