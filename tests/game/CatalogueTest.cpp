// The language folder, the string table and the level catalogue: neighbours
// that wrap, the grading direction and the pass mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/DeviceLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/StringTable.h"

namespace quillop {
namespace {

using engine::PlistValue;

struct FolderCase {
  int language;
  const char* folder;
};

class LanguageFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(LanguageFolder, FollowsTheDeviceLanguage) {
  EXPECT_EQ(languageFolder(GetParam().language), GetParam().folder);
}

// Code 3 stands for a language without a folder of its own here and must fall back to the English
// one.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageFolder,
                         ::testing::Values(FolderCase{0, "en.lproj/"}, FolderCase{1, "zh-Hans.lproj/"},
                                           FolderCase{7, "ko.lproj/"}, FolderCase{8, "ja.lproj/"},
                                           FolderCase{3, "en.lproj/"}));

// The language part of the locale decides, with or without a region and encoding after it. French
// has no code of its own here, so it gives 0 and ends in the English folder.
TEST(LanguageFolder, LocalesMapToTheCodes) {
  EXPECT_EQ(engine::languageFromLocale("ko_KR.UTF-8"), 7);
  EXPECT_EQ(engine::languageFromLocale("zh_CN.UTF-8"), 1);
  EXPECT_EQ(engine::languageFromLocale("ja"), 8);
  EXPECT_EQ(engine::languageFromLocale("fr_FR.UTF-8"), 0);
  EXPECT_EQ(languageFolder(engine::languageFromLocale("fr_FR.UTF-8")), "en.lproj/");
}

// Comparing the two tables shows that the Korean one is not just the English text again. A key
// that does not exist gives an empty string.
TEST(StringTable, KoreanTextsComeFromTheKoreanFolder) {
  const StringTable korean(languageFolder(7));
  const StringTable english(languageFolder(0));
  EXPECT_NE(korean.text("welcome"), english.text("welcome"));
  EXPECT_FALSE(korean.text("welcome").empty());
  EXPECT_EQ(korean.text("no_such_key"), "");
}

TEST(StringTable, EveryKeyTheGameAsksForExistsInEveryLanguage) {
  const std::vector<std::string> keysAsked = {
      "coin_lack", "arcade_continue", "buy_key_hint", "calculating", "exchange_success", "exchange_coin",
      "your_score", "least_score", "give_coin", "exchange_key", "key_lack", "give_me_five",
      "exchange_tips", "coin_key_exchange", "share_brief", "use_key_hint", "welcome"};
  for (int language : {0, 1, 7, 8}) {
    const StringTable table(languageFolder(language));
    // The check uses contains, since text gives an empty string for a missing key and would not
    // tell it from an empty entry.
    for (const auto& key : keysAsked) EXPECT_TRUE(table.contains(key)) << key << " in " << languageFolder(language);
  }
}

// The first call makes sure the table is loaded. The asset root then points to a folder that does
// not exist, so a second read from disk could not give the same text. The root is put back before
// the last check, for the tests that follow.
TEST(StringTable, IsReadOnceThenKeptWhateverTheSearchPathsDo) {
  const std::string first = Common::getLocalString("welcome");
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::string root = files.getAssetRoot();
  files.setAssetRoot("/nonexistent");
  EXPECT_EQ(Common::getLocalString("welcome"), first);
  files.setAssetRoot(root);
  EXPECT_FALSE(first.empty());
}

TEST(LanguageFolder, LoadingADataFileRestoresTheSearchPaths) {
  engine::FileUtils& files = engine::FileUtils::shared();
  // A made-up path is set first, so the check can tell a restored list from one that was merely
  // emptied. The list is cleared at the end because FileUtils is shared.
  files.setSearchPaths({"somewhere/"});
  EXPECT_FALSE(loadFromLanguageFolder("en.lproj/", "Levels.plist").isNone());
  EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{"somewhere/"});
  files.setSearchPaths({});
}

// Builds a catalogue with one rank whose levels are named from "1", so position p holds the name p
// + 1. Level "99" stands outside the rank, under the key "unlisted", where it can be found by name
// but has no position.
PlistValue catalogueOf(int levels) {
  std::string xml = "<plist version=\"1.0\"><dict><key>rank</key><array><dict><key>name</key><string>1</string>"
                    "<key>level</key><array>";
  for (int i = 0; i < levels; ++i) {
    xml += "<dict><key>name</key><string>" + std::to_string(i + 1) +
           "</string><key>button_count</key><string>3</string><key>score</key><array>"
           "<string>60</string><string>50</string><string>40</string><string>30</string><string>20</string>"
           "<string>10</string></array><key>brief</key><array><string>a</string></array></dict>";
  }
  xml += "</array></dict></array><key>unlisted</key><array><dict><key>name</key><string>99</string>"
         "<key>score</key><array><string>1</string><string>2</string></array></dict></array></dict></plist>";
  engine::PlistResult r = engine::parsePropertyList(xml, "fixture");
  // This function returns a value, and the ASSERT macros work only in functions that return void,
  // so a parse error is reported with EXPECT.
  EXPECT_TRUE(r.ok()) << r.error;
  return r.root;
}

// All four numbers are positions counted from 0: the one asked for, then the ones expected for the
// current, prior and next level.
struct WrapCase {
  int asked;
  int current;
  int prior;
  int next;
};

class CurrentLevel : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurrentLevel, WrapsAtBothEnds) {
  LevelManager manager(catalogueOf(24));
  manager.setCurrentLevel(GetParam().asked);
  EXPECT_EQ(manager.getCurrentLeve(), GetParam().current);
  EXPECT_EQ(manager.currentLevel.name, std::to_string(GetParam().current + 1));
  // The current level is held twice, as a Level and as its dictionary, and both must move
  // together.
  EXPECT_EQ(manager.currentLevelDictionary["name"].asString(), std::to_string(GetParam().current + 1));
  EXPECT_EQ(manager.priorLevel.name, std::to_string(GetParam().prior + 1));
  EXPECT_EQ(manager.nextLevel.name, std::to_string(GetParam().next + 1));
}

// With 24 levels the last position is 23. Asking for 24 gives 0 and -1 gives 23, but 30 gives 23
// and not 30 - 24 = 6, so this is not a plain remainder. The neighbours wrap too: 0 has 23 before
// it, and 23 has 0 after it.
INSTANTIATE_TEST_SUITE_P(Positions, CurrentLevel,
                         ::testing::Values(WrapCase{24, 0, 23, 1}, WrapCase{-1, 23, 22, 0}, WrapCase{0, 0, 23, 1},
                                           WrapCase{23, 23, 22, 0}, WrapCase{30, 23, 22, 0},
                                           WrapCase{7, 7, 6, 8}));

struct OrderCase {
  std::vector<std::string> scores;
  bool scoreOrder;
  const char* target;
};

class GradingDirection : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GradingDirection, FollowsTheLastTwoThresholds) {
  std::string xml = "<plist><dict><key>score</key><array>";
  for (const auto& s : GetParam().scores) xml += "<string>" + s + "</string>";
  xml += "</array></dict></plist>";
  const Level level = Level::levelWithDictionary(engine::parsePropertyList(xml, "fixture").root);
  EXPECT_EQ(level.scoreOrder, GetParam().scoreOrder);
  EXPECT_EQ(level.targetText, GetParam().target);
}

// Rising thresholds end in 50, 60, so a lower score is better and the target reads "<=60"; falling
// ones end in 20, 10 and give ">=10" with scoreOrder true. The last threshold is the pass mark and
// keeps its text as written, so "2.50" does not become "2.5".
INSTANTIATE_TEST_SUITE_P(
    Lists, GradingDirection,
    ::testing::Values(OrderCase{{"10", "20", "30", "40", "50", "60"}, false, "<=60"},
                      OrderCase{{"60", "50", "40", "30", "20", "10"}, true, ">=10"},
                      OrderCase{{"0.5", "0.9", "1.2", "1.5", "2.0", "2.50"}, false, "<=2.50"}));

TEST(LevelManager, ALevelOutsideTheListIsReachedOnlyByName) {
  LevelManager manager(catalogueOf(24));
  EXPECT_EQ(manager.levelCount(), 24u);
  EXPECT_EQ(manager.positionOfLevel("99"), -1);
  // Position 24 is one past the end and wraps to the first level; it must not reach the unlisted
  // one.
  manager.setCurrentLevel(24);
  EXPECT_FALSE(manager.isCurrentUnlisted());
  // Set to 1 so that the check below can see the change by name put it back to 0.
  manager.isArcade = 1;
  ASSERT_TRUE(manager.setCurrentLevelNamed("99"));
  EXPECT_TRUE(manager.isCurrentUnlisted());
  // While an unlisted level is current, the position reads 24, the count of listed levels. Its
  // neighbours are the two ends of the list, "1" after it and "24" before it.
  EXPECT_EQ(manager.getCurrentLeve(), 24);
  EXPECT_EQ(manager.currentLevel.name, "99");
  EXPECT_EQ(manager.currentLevelDictionary["name"].asString(), "99");
  EXPECT_EQ(manager.isArcade, 0);
  EXPECT_EQ(manager.nextLevel.name, "1");
  EXPECT_EQ(manager.priorLevel.name, "24");
  // Moving on by position leads back into the list.
  manager.setCurrentLevel(manager.getCurrentLeve() + 1);
  EXPECT_FALSE(manager.isCurrentUnlisted());
  EXPECT_EQ(manager.currentLevel.name, "24");
}

// An unknown name returns false and leaves position 3 as it was. A listed name works like its
// position: "8" is position 7, and the level does not count as unlisted.
TEST(LevelManager, AnUnknownNameChangesNothing) {
  LevelManager manager(catalogueOf(24));
  manager.setCurrentLevel(3);
  EXPECT_FALSE(manager.setCurrentLevelNamed("77"));
  EXPECT_EQ(manager.getCurrentLeve(), 3);
  ASSERT_TRUE(manager.setCurrentLevelNamed("8"));
  EXPECT_EQ(manager.getCurrentLeve(), 7);
  EXPECT_FALSE(manager.isCurrentUnlisted());
}

// Reads the one manager shared by the process and expects it at position 0 and out of arcade mode,
// so a test that runs earlier in the same process must not leave it changed.
TEST(LevelManager, TheBakedCatalogueHoldsFourPagesOfSix) {
  LevelManager* manager = LevelManager::sharedLevelManager();
  EXPECT_EQ(manager->ranks.size(), 4u);
  EXPECT_EQ(manager->levelCount(), 24u);
  EXPECT_EQ(manager->getCurrentLeve(), 0);
  EXPECT_EQ(manager->isArcade, 0);
  EXPECT_EQ(manager->currentLevel.scores.size(), 6u);
  EXPECT_EQ(manager->positionOfLevel("15"), -1);
  // Without this check an empty list would let the loop below pass without testing anything.
  ASSERT_FALSE(manager->unlistedLevels.empty());
  for (const Level& level : manager->unlistedLevels) EXPECT_EQ(level.scores.size(), 6u) << level.name;
}

}  // namespace
}  // namespace quillop
