// System-font labels on the real fonts, with no video: wrapping in the boxes
// the game uses, CJK fallback faces, and anchors kept across text changes.
#include <gtest/gtest.h>

#include <numeric>

#include <SDL_ttf.h>

#include "engine/render/FontLibrary.h"
#include "engine/scene/Director.h"
#include "engine/render/SystemText.h"
#include "engine/scene/LabelTTF.h"

namespace engine {
namespace {

// Creates the label without a box, so the text is not wrapped and the content width is that of the
// whole line. The wrapping tests use it to measure each line independently of the wrapped label.
float singleLineWidth(const std::string& text, const std::string& font, float size) {
  return LabelTTF::create(text, font, size)->getContentSize().width;
}

// Rows (from the top) of the label's image that hold any ink.
std::pair<int, int> inkRows(const Texture& t) {
  // Both stay -1 when no pixel has ink, so callers can tell a blank image from ink in row 0.
  int first = -1, last = -1;
  for (int y = 0; y < t.getPixelsHigh(); ++y) {
    for (int x = 0; x < t.getPixelsWide(); ++x) {
      // Pixels are four bytes each, row after row, with alpha as the fourth byte. The cast comes
      // before the multiplication so that the index is worked out in size_t.
      if (t.pixels()[(static_cast<size_t>(y) * t.getPixelsWide() + x) * 4 + 3] > 0) {
        if (first < 0) first = y;
        last = y;
        // One inked pixel settles the row. Rows are visited downwards, so the last one to get here
        // is the lowest.
        break;
      }
    }
  }
  return {first, last};
}

class LabelTTFTest : public ::testing::Test {
 protected:
  void SetUp() override { Director::shared().reset(); }
  // The font library is shared by all tests in the process, so a language chosen by one test would
  // otherwise change the fallback face in the next.
  void TearDown() override { FontLibrary::shared().setCjkLanguage(CjkLanguage::SimplifiedChinese); }
};

TEST_F(LabelTTFTest, EnglishParagraphWrapsInsideItsBoxFromTheTopLeft) {
  const std::string text =
      "You have used every heart for today. Come back tomorrow for a full set, or visit the shop to buy "
      "another one and keep playing now.";
  auto label = LabelTTF::create(text, "Arial", 33, {500, 333}, TextHAlignment::Left, TextVAlignment::Top);
  // The content size is the box itself; the space the wrapped lines take is read separately
  // through getTextSize.
  EXPECT_EQ(label->getContentSize(), Size(500, 333));
  const auto& lines = label->getLines();
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(singleLineWidth(line, "Arial", 33), 500) << line;
    // Wrapping drops the space at each break, so joining with one space must give the text back. A
    // word cut in two would come back with a space inside it.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "no word lost or split";
  EXPECT_LE(label->getTextSize().height, 333);
  // Each line but the last is full: the next word would not have fitted.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    // When the next line is a single word, find gives npos and substr takes the whole line.
    const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
    EXPECT_GT(singleLineWidth(lines[i] + " " + next, "Arial", 33), 500) << lines[i];
  }
  const auto [top, bottom] = inkRows(*label->getTexture());
  // Row 0 is the top of the box. The margin of 12 leaves room for the gap a face keeps above its
  // capitals.
  EXPECT_LT(top, 12) << "top aligned";
  EXPECT_LT(bottom, static_cast<int>(label->getTextSize().height)) << "nothing below the text";
}

TEST_F(LabelTTFTest, VerticalCentringPutsTheTextMidBox) {
  auto label = LabelTTF::create("Welcome back", "Arial", 33, {500, 500}, TextHAlignment::Left,
                                TextVAlignment::Center);
  const auto [top, bottom] = inkRows(*label->getTexture());
  // The middle of the ink is compared with half of the 500-high box. Ink rarely fills its line
  // evenly above and below, hence the tolerance.
  EXPECT_NEAR((top + bottom) / 2.0, 250, 12);
}

TEST_F(LabelTTFTest, ChineseSentenceWrapsBetweenCharactersInsideTheBox) {
  const std::string text = "今天的爱心已经用完了，请明天再来继续游戏，或者去商店购买新的爱心马上继续。";
  auto label = LabelTTF::create(text, "Arial", 33, {500, 333}, TextHAlignment::Left, TextVAlignment::Top);
  const auto& lines = label->getLines();
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const auto& line : lines) {
    EXPECT_LE(singleLineWidth(line, "Arial", 33), 500) << line;
    // Joined without spaces, unlike the English test: the breaks fall between characters, and
    // nothing may be dropped there.
    joined += line;
  }
  EXPECT_EQ(joined, text);
  EXPECT_LE(label->getTextSize().height, 333);
  EXPECT_GT(inkRows(*label->getTexture()).first, -1) << "drawn from the fallback face";
}

struct ShrinkCase {
  const char* name;
  std::string text;
  Size box;
  // Whether the text must be drawn below the requested size of 40.
  bool shrinks;
  // Whether the text is still too big at the smallest size allowed. Such a case also shrinks, so
  // both flags are true.
  bool overflows;
};

class LabelShrinkTest : public LabelTTFTest, public ::testing::WithParamInterface<ShrinkCase> {};

// A text too long for its box is drawn smaller until it fits, but never
// below the smallest shrink; then it says it overflows.
TEST_P(LabelShrinkTest, DrawsTooLongTextSmallerUntilItFits) {
  const ShrinkCase& c = GetParam();
  auto label = LabelTTF::create(c.text, "Arial", 40, c.box, TextHAlignment::Left);
  EXPECT_EQ(label->getDrawnFontSize() < 40, c.shrinks);
  // The floor is a share of the requested size, and it holds for the overflowing case too.
  EXPECT_GE(label->getDrawnFontSize(), 40 * kSmallestShrink);
  EXPECT_EQ(label->overflows(), c.overflows);
  EXPECT_EQ(label->getContentSize(), c.box) << "the box stays the box";
  // Overflowing text fits neither the height nor, as one endless word, the width, so these checks
  // apply to the other cases.
  if (!c.overflows) {
    EXPECT_LE(label->getTextSize().height, c.box.height);
    std::string joined;
    for (const auto& line : label->getLines()) {
      // Measured at the size really drawn; at 40 the lines of a shrunk label could be wider than
      // the box.
      EXPECT_LE(singleLineWidth(line, "Arial", label->getDrawnFontSize()), c.box.width) << line;
      joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, c.text) << "no word split";
  }
}

// The 400 w's have no space to break at and cannot fit even at the smallest size. The single long
// word and the Korean text must shrink instead of being split, although Chinese may break between
// any two of its characters in the wrapping test.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelShrinkTest,
    ::testing::Values(ShrinkCase{"FitsAsItIs", "Tap the moles", {400, 100}, false, false},
                      ShrinkCase{"OneLineTooMany", "Tap every mole that pops up before it hides", {400, 100}, true, false},
                      ShrinkCase{"AWordWiderThanTheLine", "Unbreakablewordhere", {320, 60}, true, false},
                      ShrinkCase{"FarTooLong", std::string(400, 'w'), {200, 60}, true, true},
                      ShrinkCase{"KoreanShrinksRatherThanSplitAWord", "두더지가 올라오면 버튼을 누르세요 빨리빨리", {420, 100}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The instruction card's ruled lines: with a set line height every language's
// lines are that far apart, whatever its face asks for.
TEST_F(LabelTTFTest, ASetLineHeightSpacesTheLinesOfEveryScriptAlike) {
  for (const std::string text : {"aaaa aaaa aaaa aaaa", "今天今天今天今天今天", "두더지 두더지 두더지 두더지"}) {
    auto label = LabelTTF::create(text, "Arial", 30, {130, 300}, TextHAlignment::Left);
    // Set after creation, so the label must lay out its lines again before the reads below.
    label->setLineHeight(40);
    ASSERT_GE(label->getLines().size(), 2u) << text;
    // Exact, with nothing added for the face's own spacing: three lines give 120.
    EXPECT_EQ(label->getTextSize().height, 40.0f * static_cast<float>(label->getLines().size())) << text;
    const auto [top, bottom] = inkRows(*label->getTexture());
    EXPECT_GE(top, 0) << text;
    // Counted from row 0, so this also needs the text to sit at the top of its 300-high box. Three
    // lines own rows 0 to 119.
    EXPECT_LT(bottom, 40 * static_cast<int>(label->getLines().size())) << text << ": ink stays in its lines";
    // The last line must have ink in its own band: with three lines, below row 80.
    EXPECT_GT(bottom, 40 * static_cast<int>(label->getLines().size() - 1)) << text;
  }
}

struct FallbackCase {
  CjkLanguage language;
  char32_t character;
  const char* family;
};

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base. Inheriting the fixture also puts the language back after each
// case.
class CjkFallbackTest : public LabelTTFTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(CjkFallbackTest, MissingCharactersComeFromTheLanguagesFace) {
  FontLibrary& fonts = FontLibrary::shared();
  fonts.setCjkLanguage(GetParam().language);
  TTF_Font* arial = fonts.font("Arial", 33);
  ASSERT_NE(arial, nullptr);
  // The language must be set before this lookup, since it decides which regional face supplies a
  // character that Arial lacks.
  TTF_Font* used = fonts.fontForCharacter(arial, GetParam().character, 33);
  ASSERT_NE(used, nullptr);
  EXPECT_STREQ(TTF_FontFaceFamilyName(used), GetParam().family);
  // Compares pointers: a character the named font has must give back that same font, not an equal
  // one.
  EXPECT_EQ(fonts.fontForCharacter(arial, U'A', 33), arial) << "Latin stays in the named font";
}

INSTANTIATE_TEST_SUITE_P(Languages, CjkFallbackTest,
                         ::testing::Values(FallbackCase{CjkLanguage::SimplifiedChinese, U'今', "Noto Sans CJK SC"},
                                           FallbackCase{CjkLanguage::Korean, U'한', "Noto Sans CJK KR"},
                                           FallbackCase{CjkLanguage::Japanese, U'の', "Noto Sans CJK JP"}));

struct FontNameCase {
  const char* name;
  const char* family;
  const char* style;
};

class FontNameTest : public ::testing::TestWithParam<FontNameCase> {};

TEST_P(FontNameTest, MapsToDebianFonts) {
  TTF_Font* f = FontLibrary::shared().font(GetParam().name, 40);
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(TTF_FontFaceFamilyName(f), GetParam().family);
  // The family alone would not show that a heavy name gets a bold face.
  EXPECT_STREQ(TTF_FontFaceStyleName(f), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Names, FontNameTest,
                         ::testing::Values(FontNameCase{"Arial", "Liberation Sans", "Regular"},
                                           FontNameCase{"Helvetica", "Liberation Sans", "Regular"},
                                           FontNameCase{"AvenirNextCondensed-Heavy", "Liberation Sans Narrow", "Bold"}));

TEST_F(LabelTTFTest, RightAnchoredLabelKeepsItsRightEdgeAsTheTextChanges) {
  auto label = LabelTTF::create("0", "AvenirNextCondensed-Heavy", 80);
  label->setAnchorPoint({1, 0.5f});
  label->setPosition(495, 600);
  float lastWidth = 0;
  // Each text is longer than the one before, so the width must grow strictly while the right edge
  // stays at 495.
  for (const char* score : {"7", "120", "98765"}) {
    label->setString(score);
    EXPECT_FLOAT_EQ(label->boundingBox().maxX(), 495) << score;
    EXPECT_FLOAT_EQ(label->boundingBox().midY(), 600) << score;
    EXPECT_GT(label->getContentSize().width, lastWidth) << score;
    lastWidth = label->getContentSize().width;
  }
  EXPECT_EQ(label->getString(), "98765");
}

TEST_F(LabelTTFTest, DefaultsToWhiteAndTakesAColour) {
  auto label = LabelTTF::create("Stage 3", "AvenirNextCondensed-Heavy", 60);
  EXPECT_EQ(label->getColor(), Color3B::white());
  label->setColor(Color3B::black());
  EXPECT_EQ(label->getColor(), Color3B::black());
}

TEST_F(LabelTTFTest, EmptyTextHasNoSizeUnlessBoxed) {
  EXPECT_EQ(LabelTTF::create("", "Arial", 35)->getContentSize(), Size(0, 0));
  // A box keeps its space even when there is nothing to draw in it.
  EXPECT_EQ(LabelTTF::create("", "Arial", 24, {270, 80}, TextHAlignment::Left)->getContentSize(), Size(270, 80));
}

// A label takes its size from the measure and its pixels from the drawing
// later: the two must agree, or the upload reads past the pixels.
struct MeasureCase {
  std::string text;
  float fontSize;
  Size box;
};

class MeasureTest : public LabelTTFTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureTest, AgreesWithTheDrawing) {
  TextStyle style;
  style.fontSize = GetParam().fontSize;
  style.box = GetParam().box;
  const RenderedText measured = measureSystemText(GetParam().text, style);
  const RenderedText drawn = renderSystemText(GetParam().text, style);
  // Measuring reports sizes and lines but leaves the pixel buffer empty.
  EXPECT_TRUE(measured.rgba.empty());
  EXPECT_EQ(measured.width, drawn.width);
  EXPECT_EQ(measured.height, drawn.height);
  EXPECT_EQ(measured.textSize, drawn.textSize);
  EXPECT_EQ(measured.lines, drawn.lines);
  // Compared exactly: both paths must settle on the same shrunk size, or their line breaks could
  // differ.
  EXPECT_EQ(measured.fontSize, drawn.fontSize);
  EXPECT_EQ(measured.overflows, drawn.overflows);
  // Four bytes for each pixel, so an image of 270 by 80 holds 86400.
  EXPECT_EQ(drawn.rgba.size(), static_cast<size_t>(drawn.width) * static_cast<size_t>(drawn.height) * 4);
}

INSTANTIATE_TEST_SUITE_P(Texts, MeasureTest,
                         ::testing::Values(MeasureCase{"08", 40, {}}, MeasureCase{"", 24, {270, 80}},
                                           MeasureCase{"Shoot every cup before the next wave comes in", 40, {200, 90}},
                                           MeasureCase{"击中所有的杯子", 36, {150, 0}}));

}  // namespace
}  // namespace engine
