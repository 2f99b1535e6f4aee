// The saved data's Base64: encoding, the forgiving decoder, and agreement with
// an independent encoder (Python's base64 module) on random byte strings.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "game/core/Base64.h"

namespace quillop {
namespace {

struct EncodeCase {
  std::string plain;
  std::string encoded;
};

class Encoding : public ::testing::TestWithParam<EncodeCase> {};

// Each pair is checked in both directions, saveData for encoding and parseData for decoding, so
// the two functions must agree with the table and not merely with each other.
TEST_P(Encoding, MatchesTheStandardAlphabetWithPadding) {
  EXPECT_EQ(saveData(GetParam().plain), GetParam().encoded);
  EXPECT_EQ(parseData(GetParam().encoded), GetParam().plain);
}

// The lengths cover the three endings: one byte left over gives two characters and "==", two give
// three characters and "=", and a full group gives no padding. The last case has bytes above 127
// and needs the alphabet's "/".
INSTANTIATE_TEST_SUITE_P(Lengths, Encoding,
                         ::testing::Values(EncodeCase{"", ""}, EncodeCase{"1", "MQ=="}, EncodeCase{"10", "MTA="},
                                           EncodeCase{"coin_count", "Y29pbl9jb3VudA=="},
                                           EncodeCase{"level_12_score", "bGV2ZWxfMTJfc2NvcmU="},
                                           EncodeCase{"\xff\xfe\xfd", "//79"}));

struct DecodeCase {
  const char* name;
  std::string text;
  std::string bytes;
};

class ForgivingDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ForgivingDecoding, StopsOrFillsAsTheStoreNeeds) {
  EXPECT_EQ(parseData(GetParam().text), GetParam().bytes) << GetParam().name;
}

// A foreign character or a pad ends the decoding, and what follows is ignored. In an unpadded tail
// only whole bytes count: two characters hold 12 bits and give one byte, three hold 18 and give
// two, one holds 6 and gives none.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ForgivingDecoding,
    ::testing::Values(DecodeCase{"a group, then a foreign character and more groups", "MTIz!MTIz", "123"},
                      DecodeCase{"stops at the first pad", "MQ==MTIz", "1"},
                      DecodeCase{"unpadded tail of two gives one byte", "MTIzMQ", "1231"},
                      DecodeCase{"unpadded tail of three gives two bytes", "MTIzMTA", "12310"},
                      DecodeCase{"a single trailing character gives nothing", "MTIzM", "123"},
                      DecodeCase{"empty", "", ""}, DecodeCase{"only foreign", "%%%", ""}));

// Writes one print line for each input into a Python script, runs it, and reads the answers back
// in the same order as the inputs.
TEST(Base64, AgreesWithPythonsEncoderOnRandomBytes) {
  // The fixed seed makes each run test the same 200 byte strings, so a failure can be repeated.
  std::mt19937 rng(20261223);
  std::string script = "import base64,sys\n";
  std::vector<std::string> inputs;
  for (int i = 0; i < 200; ++i) {
    // Lengths run from 0 to 39. The longest encodes to 52 characters, which fits well within the
    // line buffer below.
    std::string bytes(static_cast<size_t>(rng() % 40), '\0');
    for (char& b : bytes) b = static_cast<char>(rng() & 0xFF);
    inputs.push_back(bytes);
    std::string hex;
    // The unsigned type matters: a negative char would be widened with its sign, and 0xff would
    // print as ffffffff in place of ff.
    for (unsigned char b : bytes) {
      char pair[3];
      std::snprintf(pair, sizeof pair, "%02x", b);
      hex += pair;
    }
    script += "print(base64.b64encode(bytes.fromhex('" + hex + "')).decode())\n";
  }
  const std::string path = ::testing::TempDir() + "base64_check.py";
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(script.c_str(), f);
  // Closing the file writes out what is buffered, so Python sees the whole script.
  std::fclose(f);
  FILE* out = popen(("python3 " + path).c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256];
  for (const std::string& bytes : inputs) {
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::string expected = line;
    // Removes the newline that fgets keeps. An empty input still prints a line of its own, so
    // inputs and lines stay in step.
    expected.pop_back();
    EXPECT_EQ(saveData(bytes), expected);
    EXPECT_EQ(parseData(expected), bytes);
  }
  EXPECT_EQ(pclose(out), 0);
}

}  // namespace
}  // namespace quillop
