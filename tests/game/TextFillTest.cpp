// Filling a translated text's blanks: in order, each value as it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TextFill.h"

namespace quillop {
namespace {

struct FillCase {
  const char* text;
  std::vector<std::string> values;
  const char* filled;
};

class TextFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(TextFill, FillsEachBlankInTurn) {
  EXPECT_EQ(fillIn(GetParam().text, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFill,
    ::testing::Values(FillCase{"Round %d of %d", {"2", "5"}, "Round 2 of 5"},
                      FillCase{"%s에게 폰을 넘기세요", {"민지"}, "민지에게 폰을 넘기세요"},
                      // A name is never read as a blank of its own.
                      FillCase{"Pass the phone to %s", {"100%d"}, "Pass the phone to 100%d"},
                      FillCase{"%d pts", {"%s", "7"}, "%s pts"},
                      // A "%" that is no blank stays as written.
                      FillCase{"50% off for %s", {"Ann"}, "50% off for Ann"},
                      FillCase{"no blanks", {"x"}, "no blanks"},
                      FillCase{"ends in %", {"x"}, "ends in %"},
                      FillCase{"%d and %d", {"1"}, "1 and %d"}));

}  // namespace
}  // namespace quillop
