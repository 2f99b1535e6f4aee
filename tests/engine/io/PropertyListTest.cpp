// Property lists: fixtures written by Python's plistlib read back equal, the
// C library's leading-number rules, copied arrays, and clear errors with the
// file and line for malformed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "AssetFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine::testing {
namespace {

// Compares parsed property lists with listings made by a Python script, then checks number
// conversion, lookups and error messages on small inputs. For the comparison, a parsed tree is
// flattened into tab-separated rows of path, type and text, sorted, and matched against the
// .expected file beside the .plist. The type names, escaping and hex digits used here are
// therefore a format shared with the script, and both sides must change together. The malformed
// inputs are parsed from strings, so their expected line numbers can be counted in the test text.
const char* typeName(PlistValue::Type type) {
  switch (type) {
    case PlistValue::Type::Dict: return "dict";
    case PlistValue::Type::Array: return "array";
    case PlistValue::Type::String: return "string";
    case PlistValue::Type::Integer: return "integer";
    case PlistValue::Type::Real: return "real";
    case PlistValue::Type::Bool: return "bool";
    case PlistValue::Type::Data: return "data";
    case PlistValue::Type::Date: return "date";
    case PlistValue::Type::None: break;
  }
  return "none";
}

// Keeps a value on one row with its columns intact, since tabs and newlines separate columns and
// rows. The backslash is escaped too, so a real newline and the two characters "\n" in a text stay
// distinguishable.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned: a negative char would give a negative index into digits. For
  // example, 0xff gives 15 and 15, written "ff".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The same listing the fixture writer makes: one "path, type, text" row per value.
void flatten(const PlistValue& value, const std::string& path, std::vector<std::string>& rows) {
  std::string text;
  // Containers show their number of entries in the text column, so a lost or extra child shows up
  // in the parent's row as well. Data goes through hex because its bytes need not be printable.
  if (value.isDict() || value.isArray()) text = std::to_string(value.size());
  else if (value.type() == PlistValue::Type::Data) text = hex(value.asString());
  else text = escaped(value.asString());
  rows.push_back(path + "\t" + typeName(value.type()) + "\t" + text);
  // Recursion builds the path from keys and indexes, so the Korean title in the languages list
  // gets the path "/title/ko". The call is made for scalars and arrays too and relies on asDict
  // giving nothing to walk for them.
  for (const auto& [key, item] : value.asDict()) flatten(item, path + "/" + key, rows);
  // The isArray test is needed because a dict also has a non-zero size but is walked by key above.
  for (size_t i = 0; i < value.size() && value.isArray(); ++i) flatten(value.at(i), path + "/" + std::to_string(i), rows);
}

// Runs the Python script once per suite and shares the folder it fills among the tests, which only
// read from it. The tests need python3 on the path.
class PlistFromPythonTest : public AssetFolderTest, public ::testing::WithParamInterface<std::string> {
 protected:
  static void SetUpTestSuite() {
    // The folder lives behind a static pointer because it must outlast single test objects. The
    // parameterized tests and the plain test below form separate suites in GoogleTest, so set-up
    // and tear-down can run twice, and the pointer is cleared in between.
    fixtures = new TempFolder;
    const std::string command = "python3 '" QUILLOP_TEST_SOURCE_DIR "/engine/io/write_plist_fixtures.py' '" +
                                fixtures->path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete fixtures;
    fixtures = nullptr;
  }
  void SetUp() override {
    AssetFolderTest::SetUp();
    // Set after the base class's SetUp, so that the fixture folder is the asset root in effect
    // when the test body starts.
    FileUtils::shared().setAssetRoot(fixtures->slashed());
  }
  static TempFolder* fixtures;
};
TempFolder* PlistFromPythonTest::fixtures = nullptr;

TEST_P(PlistFromPythonTest, ReadsBackEveryValueEqual) {
  const PlistResult list = loadPropertyList(GetParam() + ".plist");
  ASSERT_TRUE(list.ok()) << list.error;
  std::vector<std::string> rows;
  flatten(list.root, "", rows);
  // Sorting removes any dependence on the order in which the tree is walked. The script's rows
  // have to be in the same byte order.
  std::sort(rows.begin(), rows.end());
  std::ostringstream ours;
  for (const auto& row : rows) ours << row << "\n";
  EXPECT_EQ(ours.str(), FileUtils::shared().readFile(GetParam() + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlistFromPythonTest, ::testing::Values("scalars", "languages", "levels"));

// A plain test on a parameterized fixture: it has no parameter, so GetParam must not be called
// here.
TEST_F(PlistFromPythonTest, FourLanguagesAndNumbersAsText) {
  const PlistResult strings = loadPropertyList("languages.plist");
  ASSERT_TRUE(strings.ok()) << strings.error;
  EXPECT_EQ(strings.root["title"]["zh"].asString(), "快点击！");
  EXPECT_EQ(strings.root["title"]["ko"].asString(), "빨리 탭하세요!");
  EXPECT_EQ(strings.root["title"]["ja"].asString(), "早くタップして！");
  EXPECT_EQ(strings.root["keys"]["키"].asString(), "값");

  const PlistResult scalars = loadPropertyList("scalars.plist");
  ASSERT_TRUE(scalars.ok()) << scalars.error;
  EXPECT_EQ(scalars.root["int"].asString(), "42");
  EXPECT_EQ(scalars.root["negative"].asInt(), -17);
  EXPECT_FLOAT_EQ(scalars.root["real"].asFloat(), 1.5f);
  EXPECT_TRUE(scalars.root["yes"].asBool());
  // Data comes back through asString as raw bytes; the length of 256 shows that zero bytes inside
  // do not cut it short.
  EXPECT_EQ(scalars.root["blob"].asString().size(), 256u);
}

struct NumberCase {
  std::string text;
  int asInt;
  float asFloat;
};

class PlistNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PlistNumberTest, StringsReadAsNumbersTheCLibraryWay) {
  const auto value = PlistValue::makeScalar(PlistValue::Type::String, GetParam().text);
  EXPECT_EQ(value.asInt(), GetParam().asInt);
  EXPECT_FLOAT_EQ(value.asFloat(), GetParam().asFloat);
}

// The two conversions stop at different places: "1e2" is 1 as an integer, which ends at the "e",
// but 100 as a float. "3.9" is cut to 3, not rounded. Leading blanks are skipped, text without a
// number gives 0, and integers out of range stop at INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(Texts, PlistNumberTest,
                         ::testing::Values(NumberCase{"42", 42, 42.0f}, NumberCase{"", 0, 0.0f},
                                           NumberCase{"abc", 0, 0.0f}, NumberCase{"  7 apples", 7, 7.0f},
                                           NumberCase{"-3", -3, -3.0f}, NumberCase{"+5", 5, 5.0f},
                                           NumberCase{"3.9", 3, 3.9f}, NumberCase{".5", 0, 0.5f},
                                           NumberCase{"1e2", 1, 100.0f}, NumberCase{"007", 7, 7.0f},
                                           NumberCase{"99999999999", INT_MAX, 99999999999.0f},
                                           NumberCase{"-99999999999", INT_MIN, -99999999999.0f}));

TEST(PlistValueTest, CopiedArraysAreIndependentAndMissingLookupsAreNone) {
  const PlistResult list = parsePropertyList(
      "<plist><dict><key>scores</key><array><string>1</string><string>2</string></array></dict></plist>", "t.plist");
  ASSERT_TRUE(list.ok()) << list.error;
  // Declaring the variable with auto makes a copy even if asArray returns a reference. Adding "3"
  // and removing "1" must leave the list with its two entries and "1" in front.
  auto copy = list.root["scores"].asArray();
  copy.push_back(PlistValue::makeScalar(PlistValue::Type::String, "3"));
  copy.erase(copy.begin());
  EXPECT_EQ(list.root["scores"].size(), 2u);
  EXPECT_EQ(list.root["scores"].at(0).asString(), "1");
  EXPECT_TRUE(list.root["absent"].isNone());
  // An index past the end, and a key looked up in an array, give a None value rather than an
  // error, so lookups can be chained without checks.
  EXPECT_TRUE(list.root["scores"].at(5).isNone());
  EXPECT_TRUE(list.root["scores"]["key"].isNone());
  EXPECT_FALSE(list.root.contains("absent"));
  EXPECT_TRUE(list.root.contains("scores"));
}

struct MalformedCase {
  std::string label;
  std::string text;
  int line;
  std::string what;
};

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class PlistMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(PlistMalformedTest, ReportsTheFileAndTheLine) {
  const PlistResult list = parsePropertyList(GetParam().text, "Broken.plist");
  EXPECT_FALSE(list.ok());
  // A failed parse leaves no partial tree behind, even when some elements were read before the
  // error.
  EXPECT_TRUE(list.root.isNone());
  EXPECT_NE(list.error.find("Broken.plist:" + std::to_string(GetParam().line) + ":"), std::string::npos) << list.error;
  EXPECT_NE(list.error.find(GetParam().what), std::string::npos) << list.error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PlistMalformedTest,
    ::testing::Values(
        MalformedCase{"Unclosed", "<plist>\n<dict>\n<key>a</key>\n<string>x\n</dict>\n</plist>", 5, "mismatch"},
        MalformedCase{"Empty", "", 1, "No document element"},
        MalformedCase{"NotAPlist", "<?xml version=\"1.0\"?>\n<html/>", 2, "not <plist>"},
        MalformedCase{"EmptyPlist", "<plist>\n</plist>", 1, "holds no value"},
        MalformedCase{"KeyWithoutValue", "<plist><dict>\n<key>a</key>\n</dict></plist>", 2, "has no value"},
        MalformedCase{"ValueWithoutKey", "<plist><dict>\n\n<string>a</string></dict></plist>", 3, "expected <key>"},
        MalformedCase{"UnknownElement", "<plist>\n<array>\n<integer>1</integer>\n<float>2</float></array></plist>",
                      4, "unknown element <float>"},
        MalformedCase{"IntegerNotANumber", "<plist>\n<integer>12abc</integer></plist>", 2, "not a number"},
        MalformedCase{"RealNotANumber", "<plist>\n\n<real></real></plist>", 3, "not a number"},
        MalformedCase{"DataNotBase64", "<plist>\n<data>ab*cd</data></plist>", 2, "not Base64"},
        MalformedCase{"NestedTooDeeply", "<plist>\n" + repeated("<array>", 300) + repeated("</array>", 300) + "</plist>",
                      2, "nested too deeply"}),
    [](const auto& info) { return info.param.label; });

TEST(PropertyListLoadTest, MissingFileIsAnErrorNamingIt) {
  const PlistResult list = loadPropertyList("NoSuchFile.plist");
  EXPECT_FALSE(list.ok());
  EXPECT_NE(list.error.find("NoSuchFile.plist"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
