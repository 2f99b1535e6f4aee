// Where a line may break between two characters, script by script.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/LineBreaks.h"

namespace engine {
namespace {

// Asks mayBreakBetween about one pair of neighbouring characters at a time and compares the answer
// with a table. The function sees only the two code points, so each rule has to follow from the
// pair alone and no surrounding text is set up.
struct PairCase {
  const char* name;
  char32_t before;
  char32_t after;
  bool mayBreak;
};

class LineBreaksTest : public ::testing::TestWithParam<PairCase> {};

// The order of the pair matters: a break is allowed before an opening corner bracket but not after
// it, and after a closing one but not before it.
TEST_P(LineBreaksTest, FollowsTheScriptsRules) {
  EXPECT_EQ(mayBreakBetween(GetParam().before, GetParam().after), GetParam().mayBreak);
}

// Ideographs and kana may part from each other and from Latin letters or digits, unless the second
// is closing punctuation, a small kana, or a long vowel or iteration mark, which must not start a
// line. Hangul holds together as Latin words do. The curly quotes are written as escapes because
// they are easily mistaken for each other: 201C opens and 201D closes.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LineBreaksTest,
    ::testing::Values(PairCase{"LatinLettersHoldTogether", U'a', U'b', false},
                      PairCase{"AfterASpace", U' ', U'a', true},
                      PairCase{"BeforeASpace", U'a', U' ', true},
                      PairCase{"HangulSyllablesHoldTogether", U'두', U'더', false},
                      PairCase{"HangulCompatibilityJamoHoldTogether", U'ㅋ', U'ㅋ', false},
                      PairCase{"HangulBeforeItsFullStop", U'요', U'.', false},
                      PairCase{"BetweenIdeographs", U'今', U'天', true},
                      PairCase{"BetweenKana", U'か', U'な', true},
                      PairCase{"FromLatinIntoKana", U'p', U'へ', true},
                      PairCase{"FromIdeographIntoDigit", U'全', U'2', true},
                      PairCase{"DigitsHoldTogether", U'2', U'4', false},
                      PairCase{"BeforeAnIdeographicFullStop", U'天', U'。', false},
                      PairCase{"BeforeAFullWidthComma", U'天', U'，', false},
                      PairCase{"BeforeAClosingCornerBracket", U'战', U'」', false},
                      PairCase{"BeforeAFullWidthExclamation", U'ね', U'！', false},
                      PairCase{"BeforeAnAsciiExclamation", U'好', U'!', false},
                      PairCase{"BeforeTheLongVowelMark", U'ゲ', U'ー', false},
                      PairCase{"BeforeASmallTsu", U'ち', U'ょ', false},
                      PairCase{"BeforeASmallKatakana", U'シ', U'ャ', false},
                      PairCase{"BeforeTheIterationMark", U'人', U'々', false},
                      PairCase{"BeforeAClosingQuote", U'天', U'\u201D', false},
                      PairCase{"AfterAnOpeningCornerBracket", U'「', U'挑', false},
                      PairCase{"AfterAFullWidthParenthesis", U'（', U'注', false},
                      PairCase{"AfterAnOpeningQuote", U'\u201C', U'今', false},
                      PairCase{"BeforeAnOpeningBracket", U'天', U'「', true},
                      PairCase{"AfterAClosingBracket", U'」', U'结', true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
