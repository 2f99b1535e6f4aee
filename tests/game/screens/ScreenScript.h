// Runs a headless script against the real game, in-process, so a test reads
// like the flow it walks. `volumes` records the audio volumes at that line,
// `saved FILE` whether FILE is in the writable folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "hosts/headless/runner/CommandArgs.h"
#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/ScriptRunner.h"

namespace quillop::testing {

struct Volumes {
  float effects;
  float music;
};

class ScreenScript : public ::testing::Test {
 protected:
  ScreenScript() {
    headless::addGameCommands(runner);
    runner.commands().add("volumes", headless::When::Anytime, [this](headless::ScriptSession&, const headless::CommandArgs&) {
      volumes.push_back({engine::Audio::shared().getEffectsVolume(), engine::Audio::shared().getBackgroundMusicVolume()});
    });
    runner.commands().add("saved FILE", headless::When::Anytime, [this](headless::ScriptSession&, const headless::CommandArgs& args) {
      savedFiles.push_back(std::filesystem::exists(engine::FileUtils::shared().getWritablePath() + args.text(0)));
    });
  }

  // The script's exit status; what it printed is in output().
  int run(const std::string& script) {
    std::istringstream in(script);
    printed.str("");
    return runner.run(in, printed);
  }
  std::string output() const { return printed.str(); }

  void expectPasses(const std::string& script) { EXPECT_EQ(run(script), 0) << output(); }

  headless::ScriptRunner runner;
  std::ostringstream printed;
  std::vector<Volumes> volumes;
  std::vector<bool> savedFiles;
};

}  // namespace quillop::testing
