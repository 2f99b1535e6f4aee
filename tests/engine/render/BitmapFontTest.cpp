// Reading the text .fnt format: every record the game's fonts use, and the
// first problem of a damaged file named with its line.
#include <gtest/gtest.h>

#include "FntFixture.h"

namespace engine::testing {
namespace {

// Parses .fnt text held in string literals, without touching any file. BitmapFont::parse returns
// the font, or null with a message in error. The good fonts are checked through their getters,
// where a character without a glyph gives null and a pair without kerning gives 0; kerning depends
// on order, so A-B is -3 while B-A is 0. The damaged ones run through one parameterised test that
// compares the exact message.
TEST(BitmapFontTest, ReadsMetricsGlyphsPagesAndKerning) {
  std::string error;
  auto font = BitmapFont::parse(kTwoPageFnt, error);
  ASSERT_NE(font, nullptr) << error;
  EXPECT_EQ(font->getLineHeight(), 40);
  EXPECT_EQ(font->getBase(), 32);
  EXPECT_EQ(font->getSize(), 32);
  EXPECT_EQ(font->pageFiles(), (std::vector<std::string>{"test_0.png", "test_1.png"}));
  const BitmapGlyph* c = font->glyph(U'C');
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->rect, Rect(0, 32, 16, 20));
  EXPECT_EQ(c->yOffset, 14);
  EXPECT_EQ(c->xAdvance, 18);
  EXPECT_EQ(c->page, 1);
  EXPECT_EQ(font->glyph(U'Z'), nullptr);
  EXPECT_EQ(font->kerning(U'A', U'B'), -3);
  EXPECT_EQ(font->kerning(U'B', U'A'), 0);
}

TEST(BitmapFontTest, AcceptsWindowsLineEndsAndCjkCodePoints) {
  std::string error;
  // Each line ends in a carriage return and line feed, and the first has a number right before it,
  // so a return left on the value would spoil pages=1. Character 20013 is U+4E2D, the one looked
  // up below.
  auto font = BitmapFont::parse(
      "common lineHeight=10 base=8 pages=1\r\npage id=0 file=\"p.png\"\r\n"
      "char id=20013 x=1 y=2 width=3 height=4 xoffset=0 yoffset=0 xadvance=5 page=0\r\n",
      error);
  ASSERT_NE(font, nullptr) << error;
  EXPECT_NE(font->glyph(U'中'), nullptr);
  EXPECT_EQ(font->pageFiles().front(), "p.png");
}

// Plain pointers suffice, since they point to string literals that last for the whole run.
struct BrokenCase {
  const char* name;
  const char* text;
  const char* message;
};

class BrokenFntTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFntTest, NamesTheProblem) {
  std::string error;
  EXPECT_EQ(BitmapFont::parse(GetParam().text, error), nullptr);
  // The whole text is compared, so rewording a parser message means changing the table below too.
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFntTest,
    ::testing::Values(
        BrokenCase{"Empty", "", "no \"common\" line"},
        BrokenCase{"NoLineHeight", "common base=3 pages=1\n", "line 1: missing lineHeight"},
        BrokenCase{"NotANumber", "common lineHeight=ten pages=1\n", "line 1: bad number for lineHeight: \"ten\""},
        BrokenCase{"TooManyPages", "common lineHeight=9 pages=100000\n", "line 1: pages must be 1 to 64"},
        BrokenCase{"PageOutOfRange", "common lineHeight=9 pages=1\npage id=1 file=\"a.png\"\n",
                   "line 2: page id 1 out of range"},
        BrokenCase{"PageLeavesFolder", "common lineHeight=9 pages=1\npage id=0 file=\"../../etc/a.png\"\n",
                   "line 2: page file \"../../etc/a.png\" leaves the font's folder"},
        BrokenCase{"MissingPageFile", "common lineHeight=9 pages=2\npage id=0 file=\"a.png\"\n",
                   "page 1 has no file"},
        BrokenCase{"GlyphOnMissingPage",
                   "common lineHeight=9 pages=1\npage id=0 file=\"a.png\"\n"
                   "char id=65 x=0 y=0 width=1 height=1 page=3\n",
                   "line 3: character 65 is on missing page 3"},
        BrokenCase{"NegativeRectangle",
                   "common lineHeight=9 pages=1\npage id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=-1 height=1\n",
                   "line 3: character 65 has a negative rectangle"},
        BrokenCase{"CodePointTooLarge",
                   "common lineHeight=9 pages=1\npage id=0 file=\"a.png\"\nchar id=99999999 x=0 y=0 width=1 height=1\n",
                   "line 3: bad number for id: \"99999999\""},
        BrokenCase{"UnclosedQuote", "info face=\"Open\ncommon lineHeight=9\n", "line 1: unclosed quote after \"face=\""},
        BrokenCase{"KeyWithoutValue", "common lineHeight\n", "line 1: \"lineHeight\" has no value"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
