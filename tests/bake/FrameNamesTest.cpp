/*
 * Checks which output names a frame's scheme and stem give. A numeric stem is joined to the "rank"
 * prefix, plain for png and padded to four digits for swf, while "either" yields both, png first.
 * A stem that is not a number keeps its own name.
 */
#include "tools/bake/BakeError.h"
#include "tools/bake/FrameNames.h"

#include <gtest/gtest.h>

namespace {

struct NamingCase {
  std::string scheme, stem;
  std::vector<std::string> names;
};

class FrameNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(FrameNaming, FollowsTheScheme) {
  EXPECT_EQ(bake::frameNames("rank", GetParam().scheme, GetParam().stem), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, FrameNaming,
    ::testing::Values(NamingCase{"png", "3", {"rank_3.png"}},
                      NamingCase{"png", "07", {"rank_7.png"}},  // no padding in png names
                      NamingCase{"swf", "7", {"rank.swf/0007"}},
                      NamingCase{"swf", "12", {"rank.swf/0012"}},
                      NamingCase{"either", "0", {"rank_0.png", "rank.swf/0000"}},
                      NamingCase{"png", "bing_1", {"bing_1.png"}}));

// -1 marks a stem that is no index, so an empty stem is not taken for frame 0.
TEST(FrameNaming, IndexReadsDigitsOnly) {
  EXPECT_EQ(bake::frameIndex("010"), 10);
  EXPECT_EQ(bake::frameIndex("a1"), -1);
  EXPECT_EQ(bake::frameIndex(""), -1);
}

}  // namespace
