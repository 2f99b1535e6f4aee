// Steps per second of the headless host as scripts run it: a session with the
// null renderer attached (so every step also walks the tree and builds its
// quads) on a scene of N textured sprites that turn, scale and fade forever.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/action/FadeOut.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace {

using namespace engine;

RefPtr<Scene> animatedScene(int count) {
  auto texture = Texture::createWithPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200), true);
  auto layer = Layer::create();
  for (int i = 0; i < count; ++i) {
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1136));
    sprite->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({RotateBy::create(0.5f, 90), ScaleTo::create(0.5f, 1.5f)}),
        Spawn::create({FadeOut::create(0.4f), MoveBy::create(0.4f, {20, -20})}),
        ScaleTo::create(0.3f, 1.0f),
        MoveBy::create(0.3f, {-20, 20}),
    })));
    layer->addChild(sprite);
  }
  auto scene = Scene::create();
  scene->addChild(layer);
  return scene;
}

void BM_HeadlessStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::ostringstream discarded;
  headless::HostHooks hooks;
  hooks.launch = [count](headless::ScriptSession&) { Director::shared().runWithScene(animatedScene(count)); };
  headless::ScriptSession session(discarded, hooks, "");
  session.start();
  for (auto _ : state) session.driver().step();
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["game_seconds_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
