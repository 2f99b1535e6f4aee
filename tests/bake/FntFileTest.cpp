/*
 * Parses a small two-glyph font text, then sets a line with it on a hand-made page, so each
 * expected pixel can be worked out from the numbers in kFont. A malformed number must throw
 * instead of yielding a glyph.
 */
#include "tools/bake/BakeError.h"
#include "tools/bake/FntFile.h"

#include <gtest/gtest.h>

namespace {

const char* kFont =
    "info face=\"tiny font\" size=4 bold=0\n"
    "common lineHeight=5 base=4 scaleW=4 scaleH=4 pages=1 packed=0\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=2\n"
    "char id=65 x=0 y=0 width=2 height=2 xoffset=0 yoffset=1 xadvance=3 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=2 page=0 chnl=15\n";

TEST(FntFile, ReadsMetricsPagesAndGlyphs) {
  auto font = bake::parseFnt(kFont, "t");
  EXPECT_EQ(font.lineHeight, 5);
  EXPECT_EQ(font.base, 4);
  EXPECT_EQ(font.pages.at(0), "tiny.png");
  ASSERT_EQ(font.glyphs.size(), 2u);
  EXPECT_EQ(font.glyphs[0].id, U'A');
  EXPECT_EQ(font.glyphs[0].yoffset, 1);
  EXPECT_EQ(font.glyphs[1].xadvance, 2);
}

TEST(FntFile, SetLinePlacesGlyphsByAdvanceAndOffset) {
  auto font = bake::parseFnt(kFont, "t");
  bake::Image page(4, 4);
  // Only the 2x2 box of "A" is filled, so a coloured pixel in the line can only come from an "A".
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) page.at(x, y) = 0xffff0000u;
  auto line = bake::setLine(font, {{0, page}}, U"A A");
  // The last "A" counts with its advance of 3, not its drawn width of 2.
  EXPECT_EQ(line.width(), 3 + 2 + 3);
  EXPECT_EQ(line.height(), 5);
  EXPECT_EQ(line.at(0, 0), 0u);           // yoffset 1 leaves the top row clear
  EXPECT_EQ(line.at(0, 1), 0xffff0000u);
  EXPECT_EQ(line.at(3, 1), 0u);           // the space
  EXPECT_EQ(line.at(5, 1), 0xffff0000u);  // second A after 3 + 2
}

TEST(FntFile, RecordWithABadNumberIsAnError) {
  EXPECT_THROW(bake::parseFnt("char id=65 x=zero y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\n", "t"),
               bake::BakeError);
}

}  // namespace
