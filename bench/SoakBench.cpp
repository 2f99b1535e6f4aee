// A soak: 200 bot rounds across the built mini-games (1, 4, 5, 13 and 17,
// every fifth round inside an arcade run) in one headless session, printing
// the resident memory at the start, after the first round (every picture
// loaded), every 50 rounds and at the end. Memory
// that keeps growing round after round is a leak somewhere on the way.
// Usage: bench_soak [ROUNDS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/SceneQueries.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptRunner.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace {

constexpr const char* kLevels[] = {"1", "4", "5", "13", "17"};
// Ten minutes of game time: a round that lasts longer is stuck.
constexpr int kLongestRoundSteps = 10 * 60 * 60;

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::string soakScript(int rounds) {
  std::ostringstream script;
  script << "seed 7\nset first_launch 1\n";
  for (const char* level : kLevels) script << "set level_" << level << "_launch 1\n";
  script << "launch\nrss start\n";
  for (int round = 0; round < rounds; ++round) {
    const char* level = kLevels[round % std::size(kLevels)];
    const bool arcade = round % 5 == 4;
    // The arcade run never reaches its fourth failure, so no prompt waits.
    script << (arcade ? "set arcade_failed 0\narcade 1\n" : "arcade 0\n");
    script << "play " << level << "\nbot on\nfinish round\n";
    if (round == 0 || (round + 1) % 50 == 0) script << "rss after_" << round + 1 << "_rounds\n";
  }
  script << "rss end\n";
  return script.str();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  headless::ScriptRunner runner;
  headless::addGameCommands(runner);
  runner.commands().add("rss LABEL", headless::When::Anytime, [](headless::ScriptSession&, const headless::CommandArgs& args) {
    std::printf("rss_kb %-20s %ld\n", args.text(0).c_str(), residentKilobytes());
    std::fflush(stdout);
  });
  runner.commands().add("finish round", headless::When::OnStage, [](headless::ScriptSession& session, const headless::CommandArgs&) {
    const auto playing = [&] {
      const std::string layer = headless::layerClassName(session.runningScene());
      return layer.rfind("LevelLayer", 0) == 0 || layer == "CalcScoreLayer";
    };
    for (int i = 0; i < kLongestRoundSteps && playing(); ++i) session.driver().step();
    if (playing()) throw headless::ScriptError("finish round: the round did not end in ten minutes");
  });
  const auto started = std::chrono::steady_clock::now();
  std::istringstream script(soakScript(rounds));
  const int status = runner.run(script, std::cout);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("rounds %d, %.1f s, script status %d\n", rounds, seconds, status);
  return status;
}
