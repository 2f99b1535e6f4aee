/*
 * Checks how one line of a script is cut into words. Spaces and tabs separate words, quotes keep a
 * phrase together, and blank or comment lines give no words at all.
 */
#include "hosts/headless/runner/ScriptLine.h"

#include <gtest/gtest.h>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  const char* line;
  Words words;
};

class SplitLine : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLine, GivesTheWords) { EXPECT_EQ(splitLine(1, GetParam().line).words, GetParam().words); }

// A quoted empty string is a word of its own, unlike a blank line. A # inside quotes is plain
// text, and a trailing carriage return is dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLine,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"# a comment", {}},
                      SplitCase{"   # indented comment", {}}, SplitCase{"step 10", {"step", "10"}},
                      SplitCase{"  tap   320\t568  ", {"tap", "320", "568"}},
                      SplitCase{"expect label \"Two words\"", {"expect", "label", "Two words"}},
                      SplitCase{"expect key coin_count \"\"", {"expect", "key", "coin_count", ""}},
                      SplitCase{"set name \"a # b\"", {"set", "name", "a # b"}},
                      SplitCase{"wait 0.5\r", {"wait", "0.5"}},
                      SplitCase{"expect label \"\" tail", {"expect", "label", "", "tail"}}));

class SplitLineRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(SplitLineRefuses, MisplacedQuotes) { EXPECT_THROW(splitLine(3, GetParam()), ScriptError); }

// A quote may open only at the start of a word and must close at its end, so text right after or
// before a quoted part is refused, as is an unclosed quote.
INSTANTIATE_TEST_SUITE_P(Lines, SplitLineRefuses,
                         ::testing::Values("expect label \"open", "expect label \"a\"b", "set k ab\"c\"", "\""));

TEST(SplitLine, KeepsTheTrimmedTextForMessages) {
  const ScriptLine line = splitLine(12, "  expect key coin_count \"12\"  ");
  EXPECT_EQ(line.number, 12);
  EXPECT_EQ(line.text, "expect key coin_count \"12\"");
}

}  // namespace
}  // namespace headless
