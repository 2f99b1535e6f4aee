// quillop-headless: runs a script on the fixed clock with no window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/scene/Director.h"
#include "hosts/headless/demo/DemoScene.h"
#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptRunner.h"

namespace {

const char* const kUsage =
    "usage: quillop-headless [--data-dir DIR] [--demo] SCRIPT|-\n"
    "  runs SCRIPT (\"-\": standard input) on the fixed clock with no window\n"
    "  --data-dir    the saved-data folder (default: a new temporary one)\n"
    "  --demo        the engine's demo scene instead of the game\n";

int usage() {
  std::fputs(kUsage, stderr);
  return headless::kScriptError;
}

}  // namespace

int main(int argc, char** argv) {
  headless::RunOptions options;
  std::string scriptPath;
  bool demo = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // A trailing "--data-dir" with no folder after it fails this test and, as it starts with "--",
    // the script test below too, so it ends in usage().
    if (arg == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg == "--demo") {
      demo = true;
    } else if (scriptPath.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
      // The first bare word is the script and a second one falls through to usage(); "-x" has one
      // dash and so counts as a path.
      scriptPath = arg;
    } else {
      return usage();
    }
  }
  if (scriptPath.empty()) return usage();

  headless::ScriptRunner runner;
  if (demo) {
    // The hook runs when the session starts its first scene, not here, so commands limited to the
    // time before the start can still act.
    runner.hooks().launch = [](headless::ScriptSession&) {
      engine::Director::shared().runWithScene(headless::createDemoScene());
    };
  } else {
    headless::addGameCommands(runner);
  }

  if (scriptPath == "-") return runner.run(std::cin, std::cout, options);
  std::error_code ec;
  // A folder may open as a stream without an error and fail on reading, so it is refused here. The
  // error_code form returns false for a missing path, which the open below then reports.
  if (std::filesystem::is_directory(scriptPath, ec)) {
    std::fprintf(stderr, "quillop-headless: %s is a folder, not a script\n", scriptPath.c_str());
    return headless::kScriptError;
  }
  std::ifstream script(scriptPath, std::ios::binary);
  if (!script) {
    std::fprintf(stderr, "quillop-headless: cannot read %s: %s\n", scriptPath.c_str(), std::strerror(errno));
    return headless::kScriptError;
  }
  return runner.run(script, std::cout, options);
}
