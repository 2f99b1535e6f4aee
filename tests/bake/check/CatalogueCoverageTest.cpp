/*
 * Creates stub files in a temporary folder and checks which catalogue rows are reported as lacking
 * their output. The stubs hold a single letter, so presence is what counts, not content. The rows
 * cover a plain image, a per-language image, two sheets and a system font, which needs no file.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Catalogue.h"
#include "tools/bake/Files.h"
#include "tools/bake/check/CatalogueCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char* kCatalogue =
    "kind\tname\tsheet_texture\tframe_scheme\tframes\n"
    "image\tgo.png\t\t\t\n"
    "langimage\twin_zh_ad.png\t\t\t\n"
    "sheet\trank\tpvr.ccz\tpng\t0..6\n"
    "sheet\tlevel_22_piao\tpng\tpng\t0..N\n"
    "sysfont\tArial\t\t\t\n";

class Coverage : public ::testing::Test {
protected:
  baketest::TempFolder folder;
  bake::Catalogue catalogue = bake::Catalogue::parse(kCatalogue);

  void touch(const std::string& relative) { bake::writeText(folder.path() / relative, "x"); }
  std::vector<std::string> missing() {
    std::vector<std::string> names;
    for (const auto& m : check::missingRows(catalogue, folder.path())) names.push_back(m.row->name);
    return names;
  }
  bool isMissing(const std::string& name) {
    auto now = missing();
    return std::find(now.begin(), now.end(), name) != now.end();
  }
};

TEST_F(Coverage, EmptyTreeMissesEveryFileRowButNoSystemFont) {
  // The comparison also fixes the order: rows are reported as they stand in the catalogue.
  EXPECT_EQ(missing(), (std::vector<std::string>{"go.png", "win_zh_ad.png", "rank", "level_22_piao"}));
}

TEST_F(Coverage, LanguageImageNeedsEveryLanguage) {
  for (const char* lang : {"en", "zh-Hans", "ko"}) touch(std::string(lang) + ".lproj/win_zh_ad.png");
  // Three of the four languages are not enough; ja is still lacking.
  EXPECT_TRUE(isMissing("win_zh_ad.png"));
  touch("ja.lproj/win_zh_ad.png");
  EXPECT_FALSE(isMissing("win_zh_ad.png"));
}

TEST_F(Coverage, SheetNeedsItsPlistAndTheTextureItsRowNames) {
  touch("rank.plist");
  touch("rank.png");  // the wrong texture kind
  EXPECT_TRUE(isMissing("rank"));
  touch("rank.pvr.ccz");
  EXPECT_FALSE(isMissing("rank"));
}

TEST_F(Coverage, SheetInEveryLanguageFolderCounts) {
  // Nothing lies at the top level, so the plist and texture in the four language folders must
  // satisfy the row on their own.
  for (const char* lang : {"en", "zh-Hans", "ko", "ja"}) {
    touch(std::string(lang) + ".lproj/level_22_piao.plist");
    touch(std::string(lang) + ".lproj/level_22_piao.png");
  }
  EXPECT_FALSE(isMissing("level_22_piao"));
}

}  // namespace
