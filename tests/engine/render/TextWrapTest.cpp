// Line breaking with every character 10 pixels wide.
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/render/TextWrap.h"

namespace engine {
namespace {

// Width is in the measure's pixels, and 0 stands for no limit. The flag is expected only where a
// word too long for a line had to be cut; breaks between Chinese characters do not count as cuts.
struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
  bool splitsAWord = false;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksWhereTheTextAllows) {
  // Counts decoded characters, not bytes: three Chinese characters measure 30 here, although they
  // take nine bytes in UTF-8.
  const MeasureText tenEach = [](std::string_view s) { return 10.0f * static_cast<float>(decodeUtf8(s).size()); };
  const WrappedText wrapped = wrapText(GetParam().text, GetParam().width, tenEach);
  EXPECT_EQ(wrapped.lines, GetParam().lines);
  EXPECT_EQ(wrapped.splitsAWord, GetParam().splitsAWord);
}

// In the punctuation case, three characters fit in 30, so the last part could begin with 结束了. That
// would leave 。 to start a line, so 了 moves down with it and the lines become 结束 and 了。 Likewise
// 全24種類 at 20 has room for 全2, but the number stays whole and 全 stands alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    ::testing::Values(WrapCase{"FitsOnOneLine", "aa bb", 50, {"aa bb"}},
                      WrapCase{"BreaksAtTheLastSpaceThatFits", "aa bb cc", 50, {"aa bb", "cc"}},
                      WrapCase{"DropsSpacesAtTheBreak", "aa   bb", 30, {"aa", "bb"}},
                      WrapCase{"SplitsAWordLongerThanTheLine", "abcdefg hi", 30, {"abc", "def", "g", "hi"}, true},
                      WrapCase{"NoLimitBreaksOnlyAtNewlines", "aa bb\ncc", 0, {"aa bb", "cc"}},
                      WrapCase{"KeepsEmptyLines", "a\n\nb", 100, {"a", "", "b"}},
                      WrapCase{"ChineseBreaksBetweenAnyCharacters", "今天的挑战结束了", 30,
                               {"今天的", "挑战结", "束了"}},
                      WrapCase{"CjkPunctuationNeverStartsALine", "今天的挑战，结束了。", 30,
                               {"今天的", "挑战，", "结束", "了。"}},
                      WrapCase{"MixedScriptsBreakBeforeCjk", "OK今天", 30, {"OK今", "天"}},
                      WrapCase{"KoreanBreaksAtSpacesLikeEnglish", "가나 다라마바", 50, {"가나", "다라마바"}},
                      WrapCase{"KoreanSplitsOnlyAWordLongerThanTheLine", "가나다라마바 사", 30,
                               {"가나다", "라마바", "사"}, true},
                      WrapCase{"AnOpeningQuoteStaysWithWhatFollows", "今天「挑战」结束", 30,
                               {"今天", "「挑", "战」结", "束"}},
                      WrapCase{"TheLongVowelMarkNeverStartsALine", "ゲームです", 20, {"ゲー", "ムで", "す"}},
                      WrapCase{"SmallKanaNeverStartsALine", "あちょ", 20, {"あ", "ちょ"}},
                      WrapCase{"AsciiMarksStayWithTheirChinese", "很好!好(好)", 30, {"很好!", "好", "(好)"}},
                      WrapCase{"NumbersStayWholeInJapanese", "全24種類", 20, {"全", "24", "種類"}},
                      WrapCase{"IdeographicSpacesAreDroppedAtTheBreak", "今天\u3000结束", 20, {"今天", "结束"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
