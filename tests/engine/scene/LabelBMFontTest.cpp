// Bitmap-font labels: glyph quads where the font places them, missing
// characters skipped, kerning, lines and alignment, pages per glyph.
#include <gtest/gtest.h>

#include "../io/AssetFolder.h"
#include "../render/FntFixture.h"
#include "engine/scene/LabelBMFont.h"

namespace engine::testing {
namespace {

// Keeps every quad it is asked to draw.
class QuadRecorder : public Renderer {
 public:
  struct Quad {
    const Texture* texture;
    Vertex v[4];
  };
  void beginFrame() override {}
  void endFrame() override {}
  void drawQuad(const Texture* texture, const Vertex (&quad)[4], BlendFunc) override {
    // The quad comes as a reference to the caller's array, so the four vertices are copied to stay
    // readable after the draw call returns.
    quads.push_back({texture, {quad[0], quad[1], quad[2], quad[3]}});
  }
  std::vector<Quad> quads;
};

// Draws with the identity transform, so the recorded positions are in the label's own space, y
// growing upwards from its bottom edge.
std::vector<QuadRecorder::Quad> drawn(LabelBMFont& label) {
  QuadRecorder r;
  label.draw(r, AffineTransform::identity());
  return r.quads;
}

TEST(LabelBMFontTest, SkipsCharactersWithoutAGlyph) {
  auto label = LabelBMFont::createWithFont("AxB\u4E2D", twoPageFont());
  EXPECT_EQ(label->getString(), "AxB\u4E2D");
  const auto quads = drawn(*label);
  ASSERT_EQ(quads.size(), 2u);
  // A at pen 0, B after A's advance less the kerning pair.
  EXPECT_FLOAT_EQ(quads[0].v[0].position.x, 1);
  // The skipped x neither moves the pen nor parts the kerning pair: B's pen is 22 - 3 = 19, and
  // its own offset of 2 puts the quad at 21.
  EXPECT_FLOAT_EQ(quads[1].v[0].position.x, 22 - 3 + 2);
  // B's advance of 20 from pen 19 makes 39; the missing last character adds no width.
  EXPECT_EQ(label->getContentSize(), Size(22 - 3 + 20, 40));
}

TEST(LabelBMFontTest, PlacesGlyphsFromTheLineTopWithTheirPageRectangles) {
  auto font = twoPageFont();
  auto label = LabelBMFont::createWithFont("C", font);
  const auto quads = drawn(*label);
  ASSERT_EQ(quads.size(), 1u);
  const auto& q = quads[0];
  EXPECT_EQ(q.texture, font->pageTexture(1));
  // Top at 40 - yoffset 14, 20 tall.
  EXPECT_FLOAT_EQ(q.v[2].position.y, 26);
  EXPECT_FLOAT_EQ(q.v[0].position.y, 6);
  // Positions grow upwards but texture rows grow downwards, so the top vertex has the smaller
  // coordinate: rows 32 to 52 of a 64-high page are the glyph's 20 pixels.
  EXPECT_FLOAT_EQ(q.v[2].texCoord.y, 32.0f / 64);
  EXPECT_FLOAT_EQ(q.v[0].texCoord.y, 52.0f / 64);
  EXPECT_FLOAT_EQ(q.v[1].texCoord.x, 16.0f / 64);
}

struct AlignCase {
  TextHAlignment alignment;
  float secondLineX;  // where the lone "C" of the second line starts
};

class BitmapAlignmentTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(BitmapAlignmentTest, AlignsLinesWithinTheWidestLine) {
  auto label = LabelBMFont::createWithFont("AB\nC", twoPageFont());
  label->setAlignment(GetParam().alignment);
  // The wider line sets the width, 22 - 3 + 20 = 39 with kerning, and two lines of 40 set the
  // height.
  EXPECT_EQ(label->getContentSize(), Size(39, 80));
  const auto quads = drawn(*label);
  ASSERT_EQ(quads.size(), 3u);
  // The line break makes no quad, so C is the third. It is 18 wide against 39, which leaves 21 to
  // share out: 10.5 before it when centred, 21 when right aligned.
  EXPECT_FLOAT_EQ(quads[2].v[0].position.x, GetParam().secondLineX);
  EXPECT_FLOAT_EQ(quads[2].v[2].position.y, 40 - 14) << "second line one line height down";
}

INSTANTIATE_TEST_SUITE_P(Alignments, BitmapAlignmentTest,
                         ::testing::Values(AlignCase{TextHAlignment::Left, 0},
                                           AlignCase{TextHAlignment::Center, (39 - 18) / 2.0f},
                                           AlignCase{TextHAlignment::Right, 39 - 18}));

TEST(LabelBMFontTest, ChangingTheTextRelaysAndKeepsTheAnchor) {
  auto label = LabelBMFont::createWithFont("A", twoPageFont());
  label->setAnchorPoint({1, 0.5f});
  label->setPosition(600, 100);
  for (const char* text : {"AB", "ABABC", ""}) {
    label->setString(text);
    // With the anchor's x at 1 the position is the right edge, which must stay put even for the
    // empty text.
    EXPECT_FLOAT_EQ(label->boundingBox().maxX(), 600) << text;
  }
  EXPECT_EQ(label->glyphCount(), 0u);
}

TEST(LabelBMFontTest, TintsWithColourAndOpacity) {
  auto label = LabelBMFont::createWithFont("A", twoPageFont());
  label->setColor({255, 0, 0});
  label->setOpacity(128);
  const Color4B c = drawn(*label)[0].v[0].color;
  EXPECT_EQ(c, (Color4B{128, 0, 0, 128})) << "premultiplied pages scale the colour too";
}

struct BadFontCase {
  const char* label;
  // The .fnt file's text; null for no file at all.
  const char* fnt;
};

class BadFontTest : public AssetFolderTest, public ::testing::WithParamInterface<BadFontCase> {};

TEST_P(BadFontTest, GivesAnEmptyLabelThatKeepsItsTextAndSaysWhy) {
  // Null leaves the file unwritten, unlike the Empty case, where the file exists with no bytes in
  // it.
  if (GetParam().fnt) writeFile("bad.fnt", std::string(GetParam().fnt));
  auto label = LabelBMFont::create("012", "bad.fnt");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "012");
  // A second text makes the label lay itself out again without a usable font, which must give no
  // glyphs either.
  label->setString("345");
  EXPECT_EQ(label->glyphCount(), 0u);
  EXPECT_TRUE(drawn(*label).empty());
  EXPECT_TRUE(logged("bad.fnt"));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, BadFontTest,
    ::testing::Values(BadFontCase{"Missing", nullptr}, BadFontCase{"Garbage", "\x01\x02 not a font at all"},
                      BadFontCase{"CutShort", "info face=\"x\" size=32\ncommon lineHeight=40 base=32 pages=1\n"},
                      BadFontCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine::testing
