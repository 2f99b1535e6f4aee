// Per built mini-game, on the headless host:
// - the longest step from the title card to "go" in game-thread CPU time,
//   drawing on offscreen GL, so decoding and uploading are in it (GL's own
//   rasterising threads are not: a GPU does that work on a phone), on a GL
//   context that has drawn the home screen, as the game's has by then;
// - the decoded size of every texture alive at "go", and how much of that is
//   still held in main memory;
// - how many times faster than real time its bot plays a round with the null
//   renderer, timed from the play button to the tally, in wall time and in
//   game-thread CPU time (the second holds still on a busy machine).
// Prints one row per level, median of the runs given as the first argument
// (default 3), of the levels named after it (default: every built one);
// --list prints the built levels' names only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <time.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/ReadyLayer2.h"
#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/ScriptRunner.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMiB = 1024.0 * 1024.0;
// From the play button: the opening's ready and go take 1.91 s.
constexpr int kStepsToGo = 2 * 60;
constexpr int kPatienceSteps = 5 * 60;
constexpr int kRoundCapSteps = 180 * 60;
// A fresh GL context's first draws build the software rasteriser's shader
// code (tens of milliseconds); the game's context has drawn the home screen
// long before a title card shows.
constexpr int kHomeScreenSteps = 3;

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class T>
T* runningLayer() {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  }
  return nullptr;
}

std::vector<std::string> builtLevels() {
  std::vector<std::string> names;
  for (const auto& level : quillop::LevelManager::sharedLevelManager()->levels) {
    if (quillop::isSceneRegistered("LevelLayer" + level.name)) names.push_back(level.name);
  }
  return names;
}

struct Session {
  explicit Session(bool render) : session(discarded, runnerHooks(), "") {
    if (render) session.renderEveryStep();
    session.start();
  }
  static headless::HostHooks runnerHooks() {
    headless::ScriptRunner runner;
    headless::addGameCommands(runner);
    return runner.hooks();
  }
  // Steps once and returns the step's game-thread CPU time in seconds.
  double timedStep() {
    const double start = threadSeconds();
    session.driver().step();
    return threadSeconds() - start;
  }
  void stepUntil(const std::function<bool()>& holds) {
    for (int i = 0; i < kPatienceSteps && !holds(); ++i) longest = std::max(longest, timedStep());
  }
  // The title card of the level with its guide seen, stepped to the instruction card.
  engine::Scene* openCard(const std::string& name) {
    quillop::Common::saveDataByKeyValue("level_" + name + "_launch", "1");
    auto* levels = quillop::LevelManager::sharedLevelManager();
    levels->setCurrentLevel(levels->positionOfLevel(name));
    auto& director = engine::Director::shared();
    const double start = threadSeconds();
    director.replaceScene(quillop::ReadyLayer1::scene(true));
    director.applyPendingScene();
    longest = threadSeconds() - start;
    stepUntil([] { return runningLayer<quillop::ReadyLayer2>() != nullptr; });
    return runningLayer<quillop::ReadyLayer2>()->preparedScene();
  }
  void pressPlay(engine::Scene* game) {
    engine::MenuItem* button = runningLayer<quillop::ReadyLayer2>()->playButton();
    const engine::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
    const engine::Vec2 at = button->convertToWorldSpace(centre);
    session.driver().down(0, at);
    longest = std::max(longest, timedStep());
    session.driver().up(0, at);
    longest = std::max(longest, timedStep());
    stepUntil([game] { return engine::Director::shared().getRunningScene() == game; });
  }

  std::ostringstream discarded;
  headless::ScriptSession session;
  double longest = 0;
};

struct Figures {
  double longestStepMs = 0;
  double texelMiB = 0;
  double copyMiB = 0;
};

struct Speed {
  double wall = 0;
  double cpu = 0;
};

void forgetTextures() {
  engine::SpriteFrameCache::shared().removeAllSpriteFrames();
  engine::TextureCache::shared().removeAllTextures();
}

Figures measureOpening(const std::string& name) {
  Figures figures;
  Session run(true);
  run.session.driver().step(kHomeScreenSteps);
  forgetTextures();
  engine::Scene* game = run.openCard(name);
  run.pressPlay(game);
  for (int i = 0; i < kStepsToGo; ++i) run.longest = std::max(run.longest, run.timedStep());
  figures.longestStepMs = run.longest * 1000;
  figures.texelMiB = static_cast<double>(engine::Texture::totalTexelBytes()) / kMiB;
  figures.copyMiB = static_cast<double>(engine::Texture::totalPixelCopyBytes()) / kMiB;
  return figures;
}

Speed measureRealTimeMultiple(const std::string& name) {
  srand48(1);
  Session run(false);
  engine::Scene* game = run.openCard(name);
  run.pressPlay(game);
  runningLayer<quillop::LevelLayer>()->setBotEnabled(true);
  int steps = 0;
  const auto start = Clock::now();
  const double cpuStart = threadSeconds();
  while (steps < kRoundCapSteps && engine::Director::shared().getRunningScene() == game) {
    run.session.driver().step();
    ++steps;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double gameSeconds = steps / 60.0;
  return {gameSeconds / wall, gameSeconds / (threadSeconds() - cpuStart)};
}

// The median of one field over the runs.
template <class Run>
double medianOf(const std::vector<Run>& runs, double Run::*field) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.*field);
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const bool listOnly = argc > 1 && std::string(argv[1]) == "--list";
  const int runs = argc > 1 && !listOnly ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<std::string> levels;
  {
    Session catalogue(false);
    levels = builtLevels();
  }
  if (listOnly) {
    for (const auto& name : levels) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (argc > 2) levels.assign(argv + 2, argv + argc);
  std::printf("%6s %18s %14s %14s %14s %16s\n", "level", "longest step ms", "textures MiB", "CPU copy MiB",
              "x real time", "x real time CPU");
  for (const std::string& name : levels) {
    std::vector<Figures> openings;
    std::vector<Speed> speeds;
    for (int i = 0; i < runs; ++i) openings.push_back(measureOpening(name));
    for (int i = 0; i < runs; ++i) speeds.push_back(measureRealTimeMultiple(name));
    std::printf("%6s %18.1f %14.1f %14.1f %14.0f %16.0f\n", name.c_str(), medianOf(openings, &Figures::longestStepMs),
                medianOf(openings, &Figures::texelMiB), medianOf(openings, &Figures::copyMiB),
                medianOf(speeds, &Speed::wall), medianOf(speeds, &Speed::cpu));
  }
  return 0;
}
