/*
 * Writes a small asset tree, scans it into jobs, runs them and looks at the files that come out.
 * Paths and catalogue together decide the output: folders give the kind and the language, and a
 * catalogue row gives a sheet's texture and frame naming. The last tests cover refused names and
 * the grouping of images by level.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/JobRunner.h"
#include "tools/bake/SourceScan.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The 8x8 patch starts at (2,2), so a pixel such as (5,5) has the fill colour. Passing {{colour}}
// as the fill makes the drawing a template.
std::string square(int size, const std::string& fill) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) + "\" height=\"" +
         std::to_string(size) + "\"><rect x=\"2\" y=\"2\" width=\"8\" height=\"8\" fill=\"" + fill + "\"/></svg>";
}

// A small source tree in the documented layout, baked into a sibling folder.
class SourceLayout : public ::testing::Test {
protected:
  baketest::TempFolder folder;
  // Both paths are built from folder, which must stay declared above them because members are
  // initialised in order of declaration.
  fs::path src = folder.path() / "assets", out = folder.path() / "out";
  bake::Catalogue catalogue = bake::Catalogue::parse(
      "kind\tname\tsheet_texture\tframe_scheme\tframes\n"
      "sheet\tcoin\tpvr.ccz\tswf\t0..N\n");

  void write(const std::string& relative, const std::string& text) { bake::writeText(src / relative, text); }

  bake::RunReport bakeAll() {
    return bake::runJobs(bake::scanSources({src, out}, catalogue), bake::StampStore(folder.path() / "stamps"), "t", 2);
  }
};

TEST_F(SourceLayout, EverySourceKindLandsWhereTheGameLoadsIt) {
  write("images/Default-568h@2x.svg", square(20, "#FFD23F"));
  write("images/badge/template.svg", square(16, "{{colour}}"));
  // Each row becomes one picture named by its name column, here score_0.png and score_1.png.
  write("images/badge/frames.tsv", "name\tcolour\nscore_0\t#FFD23F\nscore_1\t#FF9F43\n");
  write("lang/ja.lproj/win_zh_ad.svg", square(12, "#6EC6F5"));
  // The catalogue has no piao row, and the sheet is still expected as a plist with a png texture.
  write("lang/ko.lproj/sheets/piao/0.svg", square(12, "#FF6B6B"));
  write("sheets/coin/0.svg", square(12, "#FFD23F"));
  // As text, 10 sorts before 2, but the frames must be listed by number, and the gaps between 0, 2
  // and 10 must survive in their names.
  write("sheets/coin/10.svg", square(12, "#F5A623"));
  write("sheets/coin/2.svg", square(12, "#F5A623"));
  write("sounds/click.sound", "tone square at 0 dur 0.04 freq 1500\n");
  write("lang/zh-Hans.lproj/sounds/click.sound", "tone square at 0 dur 0.04 freq 1200\n");
  write("music/loop.music", "tempo 120\nbars 1\nvoice a sine\na | C4 E4 G4 C5 |\n");
  auto report = bakeAll();
  ASSERT_TRUE(report.errors.empty()) << report.errors.front();
  for (const char* file : {"Default-568h@2x.png", "score_0.png", "score_1.png", "ja.lproj/win_zh_ad.png",
                           "ko.lproj/piao.plist", "ko.lproj/piao.png", "coin.plist", "coin.pvr.ccz", "click.mp3",
                           "zh-Hans.lproj/click.mp3", "loop.mp3"})
    EXPECT_TRUE(fs::exists(out / file)) << file;
  EXPECT_FALSE(fs::exists(out / "coin.png"));  // the catalogue asks for pvr.ccz only
  EXPECT_EQ(bake::Image::loadPng((out / "Default-568h@2x.png").string()).width(), 20);
  EXPECT_EQ(bake::Image::loadPng((out / "score_1.png").string()).at(5, 5), 0xffff9f43u);
  auto list = bake::readFrameList(bake::readText(out / "coin.plist"), "coin.plist");
  std::vector<std::string> names;
  for (const auto& f : list.frames) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"coin.swf/0000", "coin.swf/0002", "coin.swf/0010"}));
}

TEST_F(SourceLayout, NameThatCouldLeaveTheFolderIsRefused) {
  write("images/bad name.svg", square(4, "#000000"));
  // The refusal reaches the caller as an exception, not as an entry in the report's errors.
  EXPECT_THROW(bakeAll(), bake::BakeError);
}

TEST_F(SourceLayout, TemplateRowWithAnUnsafeNameIsRefused) {
  write("images/fam/template.svg", square(4, "#000000"));
  // This name comes from a table cell, so a check of the file names on disk alone would not catch
  // it.
  write("images/fam/frames.tsv", "name\n../escape\n");
  EXPECT_THROW(bakeAll(), bake::BakeError);
}

struct Grouping {
  const char* name;
  const char* group;
};

class ContactGroups : public ::testing::TestWithParam<Grouping> {};

TEST_P(ContactGroups, LevelArtGoesToItsLevelAndTheRestToTheInterface) {
  EXPECT_EQ(bake::groupOf(GetParam().name), GetParam().group);
}

INSTANTIATE_TEST_SUITE_P(Names, ContactGroups,
                         ::testing::Values(Grouping{"level_12_bg.png", "level_12"}, Grouping{"level_1.png", "ui"},
                                           Grouping{"level_24.png", "ui"}, Grouping{"levle_10_whistle", "ui"},
                                           Grouping{"home_bg.png", "ui"}, Grouping{"level_x_bg.png", "ui"}));

}  // namespace
