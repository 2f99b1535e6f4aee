/*
 * Checks how a sound's file name is turned into a path for the device language: a copy in that
 * language's folder is preferred, and otherwise the plain name comes back.
 */
#include "game/core/LanguageFolderFile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/DeviceLanguage.h"

namespace quillop {
namespace {

struct FolderCase {
  // Used as the suffix of the test's name, so it must be unique and hold no spaces.
  const char* name;
  int language;
  const char* file;
  const char* found;
};

class LanguageFolderFileTest : public ::testing::TestWithParam<FolderCase> {
 protected:
  // The device language is global, so it goes back to English for the tests that follow.
  void TearDown() override { engine::setDeviceLanguage(engine::kLanguageEnglish); }
};

TEST_P(LanguageFolderFileTest, TheLanguagesOwnCopyWinsAndTheRootIsTheFallback) {
  engine::setDeviceLanguage(GetParam().language);
  EXPECT_EQ(languageFolderFile(GetParam().file), GetParam().found);
}

// The last two cases give the name back unchanged, for English and for click.mp3 under Japanese.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageFolderFileTest,
    ::testing::Values(
        FolderCase{"chinese_voice", engine::kLanguageChinese, "level_10_left.mp3", "zh-Hans.lproj/level_10_left.mp3"},
        FolderCase{"korean_voice", engine::kLanguageKorean, "level_10_middle.mp3", "ko.lproj/level_10_middle.mp3"},
        FolderCase{"japanese_voice", engine::kLanguageJapanese, "level_10_right.mp3", "ja.lproj/level_10_right.mp3"},
        FolderCase{"english_has_the_root", engine::kLanguageEnglish, "level_10_left.mp3", "level_10_left.mp3"},
        FolderCase{"shared_sound", engine::kLanguageJapanese, "click.mp3", "click.mp3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillop
