// A fresh saved-data folder, recorded sound and a clean director for each
// test, with the level catalogue's current level and mode chosen per test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "tests/game/FreshGameTest.h"

namespace quillop {

class TallyFixture : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    play(0, false);
  }
  void TearDown() override {
    play(0, false);
    FreshGameTest::TearDown();
  }

  static LevelManager& levels() { return *LevelManager::sharedLevelManager(); }
  // Makes the level at a catalogue position current, in stage or arcade mode.
  static void play(int index, bool arcade) {
    levels().setCurrentLevel(index);
    levels().isArcade = arcade ? 1 : 0;
  }
  static const std::string& nameAt(size_t index) { return levels().levels.at(index).name; }
  static std::string saved(const std::string& key) { return Common::getDataByKey(key); }
  static void save(const std::string& key, const std::string& value) { Common::saveDataByKeyValue(key, value); }

};

}  // namespace quillop
