// The state every game test starts from: a clean director, recorded sound
// and an empty folder of its own that holds the saved data and stands in for
// the home folder, all put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "tests/BorrowedHome.h"

namespace quillop {

class FreshGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::shared().reset();
    auto recording = std::make_unique<engine::RecordingAudio>();
    sound = recording.get();
    engine::Audio::install(std::move(recording));
    // A parameterised test's name holds a slash, which would leave a parent
    // folder behind that nothing removes.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::temp_directory_path() / ("quillop-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::SettingsStore::useFolder(folder.string());
    home.emplace(folder);
  }
  void TearDown() override {
    engine::Director::shared().reset();
    engine::Audio::install(nullptr);
    engine::SettingsStore::useFolder();
    home.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::optional<BorrowedHome> home;
  engine::RecordingAudio* sound = nullptr;
};

}  // namespace quillop
