// Decoding text from data: valid sequences of every length, and broken ones
// replaced one bad byte at a time.
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
  // Also becomes the test's name suffix, so it may hold only letters and digits.
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, DecodesOrReplaces) {
  const auto got = decodeUtf8(GetParam().bytes);
  EXPECT_EQ(std::u32string(got.begin(), got.end()), GetParam().expected);
}

// Each bad byte yields its own U+FFFD: the cut-off pair E4 BB gives two. C0 AF is an overlong form
// of "/" (0x2F) and ED A0 80 spells the surrogate U+D800, so both are refused although their bit
// patterns look well formed, giving two and three replacements.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DecodeUtf8Test,
    ::testing::Values(DecodeCase{"Ascii", "Hi 7", U"Hi 7"}, DecodeCase{"TwoBytes", "\xC3\xA9", U"\u00E9"},
                      DecodeCase{"ThreeBytes", "\xE4\xBB\x8A", U"\u4ECA"},
                      DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                      DecodeCase{"TruncatedAtEnd", "a\xE4\xBB", U"a\uFFFD\uFFFD"},
                      DecodeCase{"StrayContinuation", "\x80z", U"\uFFFDz"},
                      DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      DecodeCase{"BadLead", "\xFF!", U"\uFFFD!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers one character of each encoded length, from one byte to four.
TEST(Utf8Test, EncodingRoundTrips) {
  const std::string text = "A\u00E9\u4ECA\U0001F600";
  EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

}  // namespace
}  // namespace engine
