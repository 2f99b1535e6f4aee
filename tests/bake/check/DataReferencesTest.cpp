/*
 * Builds small level lists and a font description, then checks what they refer to: image names,
 * the characters of the score units and the glyphs of a font. The results are sets, so repeated
 * references merge.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/check/DataReferences.h"

#include <gtest/gtest.h>

namespace {

// Makes a list with one rank holding one level, named 7. The button count is a string in the
// plist, so the reader has to convert it.
std::string levels(const std::string& unit, const std::string& buttons) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>rank</key><array>"
         "<dict><key>name</key><string>1</string><key>level</key><array>"
         "<dict><key>name</key><string>7</string><key>score_unit</key><string>" + unit +
         "</string><key>button_count</key><string>" + buttons + "</string></dict>"
         "</array></dict></array></dict></plist>\n";
}

class DataReferencesTest : public ::testing::Test {
protected:
  baketest::TempFolder folder;
};

TEST_F(DataReferencesTest, LevelNamesAndButtonCountsNameTheFrameworkImages) {
  bake::writeText(folder.path() / "en.lproj" / "Levels.plist", levels("PTS", "2"));
  // The second language repeats the same level, and each image is still named once.
  bake::writeText(folder.path() / "ja.lproj" / "Levels.plist", levels("PTS", "2"));
  auto refs = check::readDataReferences(folder.path());
  EXPECT_TRUE(refs.problems.empty());
  // A count of 2 gives buttons 1 and 2, numbered from 1, besides the background and the icon.
  EXPECT_EQ(refs.images, (std::set<std::string>{"level_7_bg.png", "level_7_icon.png", "level_7_button_1.png",
                                                "level_7_button_2.png"}));
  EXPECT_EQ(refs.unitChars, (std::set<char32_t>{U'P', U'T', U'S'}));
}

TEST_F(DataReferencesTest, LocalizedUnitBringsItsCharacters) {
  bake::writeText(folder.path() / "zh-Hans.lproj" / "Levels.plist", levels("\xe5\x88\x86", "0"));
  auto refs = check::readDataReferences(folder.path());
  // Three UTF-8 bytes make one character, so the unit must be decoded before its characters are
  // collected.
  EXPECT_EQ(refs.unitChars, (std::set<char32_t>{U'\u5206'}));
}

TEST_F(DataReferencesTest, FontCharsAreTheCharIds) {
  bake::writeText(folder.path() / "f.fnt", "info face=\"f\"\nchars count=2\n"
                  "char id=48 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
                  "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n");
  // Id 48 is '0'. The space counts although its glyph is 0x0, and the "chars count=2" line is not
  // taken for a glyph.
  EXPECT_EQ(check::fontChars(folder.path() / "f.fnt"), (std::set<char32_t>{U'0', U' '}));
}

}  // namespace
