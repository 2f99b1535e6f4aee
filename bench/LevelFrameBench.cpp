// The cost of one frame (a step and its draw on offscreen GL) of a mini-game
// in play: level 1 (sprites and actions) against level 4, which also makes
// and composes a render target for its glass every step.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "OffscreenGl.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"

namespace {

using namespace engine;

constexpr float kStep = 1.0f / 60;
// Rounds restart before level 1's 15 s clock can hand over to the tally.
constexpr int kStepsPerRound = 10 * 60;

bench::OffscreenGl& gl() {
  static bench::OffscreenGl surface;
  return surface;
}

quillop::LevelLayer* startLevel(const std::string& name) {
  auto* levels = quillop::LevelManager::sharedLevelManager();
  levels->setCurrentLevel(levels->positionOfLevel(name));
  quillop::Common::saveDataByKeyValue("level_" + name + "_launch", "1");
  Director& director = Director::shared();
  director.runWithScene(quillop::makeScene("LevelLayer" + name));
  director.applyPendingScene();
  auto* layer = dynamic_cast<quillop::LevelLayer*>(director.getRunningScene()->getChildren().front().get());
  layer->setBotEnabled(true);
  return layer;
}

void BM_LevelFrame(benchmark::State& state) {
  const std::string name = std::to_string(state.range(0));
  const auto folder = std::filesystem::temp_directory_path() / ("quillop-level-bench-" + name);
  std::filesystem::create_directories(folder);
  SettingsStore::useFolder(folder.string());
  Director& director = Director::shared();
  director.reset();
  director.setRenderer(&gl().engine());
  srand48(1);
  quillop::LevelLayer* layer = startLevel(name);
  int steps = 0;
  for (auto _ : state) {
    if (++steps % kStepsPerRound == 0) {
      state.PauseTiming();
      layer->startGame();
      state.ResumeTiming();
    }
    director.step(kStep);
    gl().present();
  }
  state.SetLabel("level " + name);
  director.reset();
  SettingsStore::useFolder();
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(4)->Arg(13)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
