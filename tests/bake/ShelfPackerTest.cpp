/*
 * Packs sets of rectangles and checks each placement for size, position inside the texture and
 * distance from the others. Places must come back in input order, since place i is compared with
 * size i.
 */
#include "tools/bake/ShelfPacker.h"

#include <gtest/gtest.h>

namespace {

using Sizes = std::vector<bake::PixelRect>;

bool apart(const bake::PixelRect& a, const bake::PixelRect& b, int gap) {
  // One clear side is enough. For a rectangle at x 0 with width 10 and a gap of 2, a neighbour is
  // clear on the right at x 12 but not at 11.
  return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
         b.y + b.height + gap <= a.y;
}

class ShelfPacking : public ::testing::TestWithParam<Sizes> {};

TEST_P(ShelfPacking, KeepsEveryRectangleInsideWithTheGapAndItsSize) {
  const Sizes& sizes = GetParam();
  auto p = bake::packShelves(sizes, 2);
  ASSERT_EQ(p.places.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& r = p.places[i];
    EXPECT_EQ(r.width, sizes[i].width);
    EXPECT_EQ(r.height, sizes[i].height);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, p.width);
    EXPECT_LE(r.y + r.height, p.height);
    // Looking only at earlier places still covers each pair once.
    for (size_t j = 0; j < i; ++j) EXPECT_TRUE(apart(r, p.places[j], 2)) << i << " touches " << j;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ShelfPacking,
    ::testing::Values(Sizes{{0, 0, 10, 10}}, Sizes{{0, 0, 640, 1136}, {0, 0, 640, 1136}, {0, 0, 8, 8}},
                      Sizes{{0, 0, 5, 50}, {0, 0, 50, 5}, {0, 0, 30, 30}, {0, 0, 1, 1}, {0, 0, 49, 49}},
                      Sizes(40, bake::PixelRect{0, 0, 37, 23})));

TEST(ShelfPacking, TextureIsNoWiderThanNeededForOneWideRectangle) {
  auto p = bake::packShelves({{0, 0, 300, 10}}, 2);
  // The gap applies between rectangles, not along the texture's edge, or the width would exceed
  // 300.
  EXPECT_EQ(p.width, 300);
  EXPECT_EQ(p.height, 10);
}

}  // namespace
