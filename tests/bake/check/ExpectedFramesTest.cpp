/*
 * Derives the frame names a sheet must contain from its catalogue row and compares them with a
 * list written out by hand, order included.
 */
#include "tools/bake/check/ExpectedFrames.h"

#include <gtest/gtest.h>

namespace {

struct Expectation {
  const char* name;
  const char* scheme;
  const char* frames;
  std::vector<std::string> names;
};

class ExpectedFrames : public ::testing::TestWithParam<Expectation> {};

TEST_P(ExpectedFrames, FollowTheCatalogueRow) {
  bake::CatalogueRow row{"sheet", GetParam().name, "pvr.ccz", GetParam().scheme, GetParam().frames};
  EXPECT_EQ(check::expectedFrames(row), GetParam().names);
}

// An open end N promises only the first frame, unless a note such as N>=1 vouches for the next.
// The either scheme gives both names for a frame, and prefixes after "png:" take the place of the
// sheet's name, as a and b do for tiles.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExpectedFrames,
    ::testing::Values(
        Expectation{"rank", "png", "0..2", {"rank_0.png", "rank_1.png", "rank_2.png"}},
        Expectation{"coin", "swf", "0..N (count from asset)", {"coin.swf/0000"}},
        Expectation{"sel", "png", "0..N (N>=1; frames 0 and 1 used singly)", {"sel_0.png", "sel_1.png"}},
        Expectation{"tv", "either", "1..N (count from asset)", {"tv_1.png", "tv.swf/0001"}},
        Expectation{"level_24_nk", "png:level_24_nk", "0..1", {"level_24_nk_0.png", "level_24_nk_1.png"}},
        Expectation{"tiles", "png:a|b", "a 1..2|b 0..0", {"a_1.png", "a_2.png", "b_0.png"}},
        Expectation{"free", "png", "", {}}));

}  // namespace
