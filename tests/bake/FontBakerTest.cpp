/*
 * Bakes a four-character font into a temporary folder and reads back the .png and .fnt it wrote,
 * so the checks cover the files themselves. numbers() turns a .fnt line into a map, and
 * bakedChars() gathers those maps by character id for tests that compare two bakes. The recipe
 * reader is also checked on its own, with good and bad lines.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/FontBaker.h"
#include "tools/bake/Image.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// An absolute path: the baking tests need this font installed on the machine.
const char* kFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

std::map<std::string, int> numbers(const std::string& line) {
  std::map<std::string, int> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    // Words without "=" and quoted values are skipped, as std::stoi would throw on a quote. "char
    // id=48 x=0" gives id 48 and x 0.
    auto eq = word.find('=');
    if (eq != std::string::npos && word[eq + 1] != '"') out[word.substr(0, eq)] = std::stoi(word.substr(eq + 1));
  }
  return out;
}

class FontBaking : public ::testing::Test {
protected:
  baketest::TempFolder folder;
  bake::FontRecipe recipe = bake::parseFontRecipe(
      std::string("source ") + kFont + "\nsize 40\nfill #FFFFFF\noutline #2B2B3A 3\nshadow #00000080 0 3\nchars 0 1 : space\n",
      "t");
};

TEST_F(FontBaking, EveryCharHasAGlyphInsideThePageAndOutlinesWidenIt) {
  bake::bakeFont(recipe, "clock", folder.path());
  auto page = bake::Image::loadPng((folder.path() / "clock.png").string());
  std::istringstream fnt(bake::readText(folder.path() / "clock.fnt"));
  std::string line;
  std::map<int, std::map<std::string, int>> chars;
  std::map<std::string, int> common;
  bool namesPage = false;
  while (std::getline(fnt, line)) {
    // The space after "char" keeps the "chars" count line out.
    if (line.rfind("char ", 0) == 0) chars[numbers(line)["id"]] = numbers(line);
    if (line.rfind("common ", 0) == 0) common = numbers(line);
    if (line == "page id=0 file=\"clock.png\"") namesPage = true;
  }
  EXPECT_TRUE(namesPage);
  // The recipe lists 0, 1, the colon and the space, which is written there as a word.
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_EQ(common["scaleW"], page.width());
  EXPECT_EQ(common["scaleH"], page.height());
  for (auto& [id, c] : chars) {
    EXPECT_LE(c["x"] + c["width"], page.width()) << id;
    EXPECT_LE(c["y"] + c["height"], page.height()) << id;
    EXPECT_GT(c["xadvance"], 0) << id;
  }
  // The space has nothing to outline, so the 3 px outline must not give it a width.
  EXPECT_EQ(chars[' ']["width"], 0);
  // Liberation Sans "0" is about 22 px wide at 40 px; a 3 px outline on both
  // sides makes the glyph wider than the bare shape.
  EXPECT_GE(chars['0']["width"], 26);
  // Digits share one baseline: "0" and "1" start at the same height.
  EXPECT_NEAR(chars['0']["yoffset"], chars['1']["yoffset"], 1);
  // The bottom edge of "0" must lie below the top edge of the colon, as y grows downwards.
  EXPECT_GT(chars['0']["yoffset"] + chars['0']["height"], chars[':']["yoffset"]);
}

// Reads the baked clock font's chars by id.
std::map<int, std::map<std::string, int>> bakedChars(const bake::FontRecipe& recipe, const baketest::TempFolder& folder) {
  // Each call bakes under the same name, so a second bake's files replace the first's and only the
  // returned map keeps the earlier numbers.
  bake::bakeFont(recipe, "clock", folder.path());
  std::istringstream fnt(bake::readText(folder.path() / "clock.fnt"));
  std::map<int, std::map<std::string, int>> chars;
  for (std::string line; std::getline(fnt, line);)
    if (line.rfind("char ", 0) == 0) chars[numbers(line)["id"]] = numbers(line);
  return chars;
}

TEST_F(FontBaking, ACharDrawnAsAnotherTakesThatGlyphUnderItsOwnId) {
  // Taken before the recipe changes, and copied out of the temporary map, so it outlives the
  // second bake.
  const auto colon = bakedChars(recipe, folder).at(':');
  recipe.drawnAs[U':'] = U'.';
  const auto chars = bakedChars(recipe, folder);
  ASSERT_EQ(chars.count('.'), 0u) << "only the chars the recipe lists";
  const auto& dot = chars.at(':');
  EXPECT_LT(dot.at("height"), colon.at("height")) << "one dot, not two";
  EXPECT_GT(dot.at("yoffset"), colon.at("yoffset")) << "sitting on the baseline";
}

TEST(FontRecipeReading, DrawAsNamesOneCharAndTheGlyphToUse) {
  const auto recipe = bake::parseFontRecipe(std::string("source ") + kFont + "\nchars 0:\ndraw : as .\n", "t");
  EXPECT_EQ(recipe.drawnAs.at(U':'), U'.');
  // In turn: no "as", two characters before it, and another word in its place.
  for (const char* bad : {"draw : .\n", "draw :: as .\n", "draw : like .\n"})
    EXPECT_THROW(bake::parseFontRecipe(std::string("source ") + kFont + "\nchars 0\n" + bad, "t"), bake::BakeError) << bad;
}

TEST_F(FontBaking, CharTheFontLacksIsAnError) {
  recipe.chars.push_back(U'\u4e00');
  EXPECT_THROW(bake::bakeFont(recipe, "clock", folder.path()), bake::BakeError);
}

}  // namespace
