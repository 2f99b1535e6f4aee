// The cost of one step of a mini-game in play, as the headless host runs it
// (null renderer attached, so each step also walks the tree and builds its
// quads), with the level's bot playing: level 1 (actions and timers only)
// against level 13 (a Box2D world stepped every frame, holed cups piling up).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/ScriptRunner.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace {

using quillop::LevelLayer;

// The level's layer, opened as current with its guide seen and its bot on.
LevelLayer* openLevel(headless::ScriptSession& session, const std::string& name) {
  // Stored before the scene is made, so the flag is already in place when the level's layer is
  // built.
  quillop::Common::saveDataByKeyValue("level_" + name + "_launch", "1");
  quillop::LevelManager::sharedLevelManager()->setCurrentLevelNamed(name);
  quillop::LevelManager* levels = quillop::LevelManager::sharedLevelManager();
  levels->setCurrentLevelNamed(name);
  // The scene is looked up by a built name, "13" giving "LevelLayer13". Replacing only queues it:
  // the step below brings it on stage, and without that step the next lookup would still see the
  // previous scene.
  engine::Director::shared().replaceScene(quillop::makeScene("LevelLayer" + name));
  session.driver().step();
  // The level's layer has to be the scene's first child, since both this lookup and the check in
  // BM_LevelStep look only at the front.
  auto* level = dynamic_cast<LevelLayer*>(session.runningScene()->getChildren().front().get());
  level->setBotEnabled(true);
  // Borrowed: the scene's child list holds the layer, so the pointer must not be followed once
  // another scene has taken over. BM_LevelStep only compares it.
  return level;
}

void BM_LevelStep(benchmark::State& state, const std::string& name) {
  // Seeds the drand48 family once per run, so a run draws the same numbers each time. Later rounds
  // carry on the sequence rather than repeating the first one.
  srand48(1);
  std::ostringstream discarded;
  // No script is run here. The runner only supplies the session's hooks, which are taken after the
  // game commands have been added to it.
  headless::ScriptRunner runner;
  headless::addGameCommands(runner);
  headless::ScriptSession session(discarded, runner.hooks(), "");
  session.start();
  LevelLayer* level = openLevel(session, name);
  // Compares identity, so any other front layer counts as the round being over. It captures by
  // reference and therefore follows `level` when a new round is opened; the empty check keeps
  // front() off an empty list.
  const auto stillPlaying = [&] {
    const auto& children = session.runningScene()->getChildren();
    return !children.empty() && children.front().get() == level;
  };
  for (auto _ : state) {
    session.driver().step();
    // A finished round hands over to the tally: play the level again, untimed.
    if (!stillPlaying()) {
      // Building the scene and the step that brings it on stay out of the time, and that step is
      // not counted as an iteration either.
      state.PauseTiming();
      level = openLevel(session, name);
      state.ResumeTiming();
    }
  }
  // A rate over the timed seconds, which are CPU seconds as UseRealTime is not set: 3000 steps in
  // 0.06 s would show as 50000.
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The label only names the row; the string picks the level, so the two must agree. The fixed 3000
// steps, 50 s of play at 60 steps a second, give every level the same stretch, long enough for
// short rounds to end and be reopened.
BENCHMARK_CAPTURE(BM_LevelStep, level_1, std::string("1"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_2, std::string("2"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_3, std::string("3"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_4, std::string("4"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_6, std::string("6"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_7, std::string("7"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_8, std::string("8"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_9, std::string("9"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_10, std::string("10"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_11, std::string("11"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_12, std::string("12"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_13, std::string("13"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_14, std::string("14"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_15, std::string("15"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_16, std::string("16"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_18, std::string("18"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_19, std::string("19"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_20, std::string("20"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_21, std::string("21"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_22, std::string("22"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_23, std::string("23"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_24, std::string("24"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_25, std::string("25"))->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK_CAPTURE(BM_LevelStep, level_26, std::string("26"))->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

// The filter is a regular expression matched anywhere in the name: level_1 also selects level_10
// to level_16, while level_1/ selects the first alone, because the iteration count follows the
// label.
BENCHMARK_MAIN();
