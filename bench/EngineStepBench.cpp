// Steps a scene of N nodes, each running an endless move/rotate/scale
// sequence and a repeating timer, on the fixed clock with no renderer; and
// tears such a scene down, which lets its nodes go one by one.
#include <benchmark/benchmark.h>

#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class TickingNode : public Node {
 public:
  void tick(float) { ++ticks; }
  int ticks = 0;
};

// A running scene of `count` animated, ticking nodes.
void runAnimatedScene(int count) {
  Director& director = Director::shared();
  director.reset();
  auto scene = Scene::create();
  for (int i = 0; i < count; ++i) {
    auto node = makeRef<TickingNode>();
    node->setPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
    node->runAction(RepeatForever::create(Sequence::create({
        MoveBy::create(0.5f, {30, 10}),
        RotateBy::create(0.3f, 45),
        ScaleTo::create(0.4f, 1.5f),
        MoveBy::create(0.5f, {-30, -10}),
        ScaleTo::create(0.4f, 1.0f),
    })));
    node->schedule(&TickingNode::tick, 0.1f);
    scene->addChild(node);
  }
  director.runWithScene(scene);
}

void BM_StepAnimatedScene(benchmark::State& state) {
  Director& director = Director::shared();
  const int count = static_cast<int>(state.range(0));
  runAnimatedScene(count);
  for (auto _ : state) director.step();
  state.counters["steps_per_s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  // Seconds per node per step; printed with an SI prefix (63n = 63 ns).
  state.counters["node_step_time"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  director.reset();
}
BENCHMARK(BM_StepAnimatedScene)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_TearDownAnimatedScene(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    runAnimatedScene(static_cast<int>(state.range(0)));
    Director::shared().step();
    state.ResumeTiming();
    Director::shared().reset();
  }
  state.counters["node_time"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TearDownAnimatedScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
