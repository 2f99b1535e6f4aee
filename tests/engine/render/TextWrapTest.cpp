// Line breaking with every character 10 pixels wide.
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/render/TextWrap.h"

namespace engine {
namespace {

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksWhereTheTextAllows) {
  const MeasureText tenEach = [](std::string_view s) { return 10.0f * static_cast<float>(decodeUtf8(s).size()); };
  EXPECT_EQ(wrapText(GetParam().text, GetParam().width, tenEach), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    ::testing::Values(WrapCase{"FitsOnOneLine", "aa bb", 50, {"aa bb"}},
                      WrapCase{"BreaksAtTheLastSpaceThatFits", "aa bb cc", 50, {"aa bb", "cc"}},
                      WrapCase{"DropsSpacesAtTheBreak", "aa   bb", 30, {"aa", "bb"}},
                      WrapCase{"SplitsAWordLongerThanTheLine", "abcdefg hi", 30, {"abc", "def", "g", "hi"}},
                      WrapCase{"NoLimitBreaksOnlyAtNewlines", "aa bb\ncc", 0, {"aa bb", "cc"}},
                      WrapCase{"KeepsEmptyLines", "a\n\nb", 100, {"a", "", "b"}},
                      WrapCase{"ChineseBreaksBetweenAnyCharacters", "今天的挑战结束了", 30,
                               {"今天的", "挑战结", "束了"}},
                      WrapCase{"CjkPunctuationNeverStartsALine", "今天的挑战，结束了。", 30,
                               {"今天的", "挑战，", "结束", "了。"}},
                      WrapCase{"MixedScriptsBreakBeforeCjk", "OK今天", 30, {"OK今", "天"}},
                      WrapCase{"KoreanBreaksBetweenSyllables", "안녕 하세요", 30, {"안녕", "하세요"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
