// N textured sprites turning, pulsing and fading on 640 x 1136, drawn by the
// engine (director step, actions, scene walk, batching) and by a bare loop
// that sends the same quads straight to SDL_RenderGeometry, both sampling the
// texture linearly and both waiting for GL at the end of every frame. Prints
// the time per frame of both and the engine/raw ratios per N of wall time and
// of the drawing thread's CPU time (the medians when run with
// --benchmark_repetitions). GL rasterises on threads of its own, so on a busy
// machine the wall-time ratio wanders; the CPU ratio is what the engine adds.
// A third run draws an engine frame and a raw frame in turn and sums each
// side's CPU time, so a machine that grows busier or quieter during the run
// moves both sides alike: the paired ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <time.h>

#include "OffscreenGl.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

constexpr int kTextureSize = 32;
constexpr float kDegreesPerStep = 3;

bench::OffscreenGl& gl() {
  static bench::OffscreenGl surface;
  return surface;
}

RefPtr<Texture> spriteTexture() {
  std::vector<uint8_t> px;
  for (int y = 0; y < kTextureSize; ++y) {
    for (int x = 0; x < kTextureSize; ++x) px.insert(px.end(), {uint8_t(x * 8), uint8_t(y * 8), 200, 255});
  }
  return Texture::createWithPixels(kTextureSize, kTextureSize, std::move(px), true);
}

// Where sprite i sits, how it pulses and fades: shared by both loops.
Vec2 placeOf(int i) { return {static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1136)}; }
uint8_t fadeAt(int i, uint64_t step) {
  return static_cast<uint8_t>(128 + 127 * std::sin(0.05f * static_cast<float>(step) + static_cast<float>(i)));
}

class FadingLayer : public Layer {
 public:
  void update(float) override {
    const uint64_t step = Director::shared().getStepCount();
    int i = 0;
    for (const auto& child : getChildren()) child->setOpacity(fadeAt(i++, step));
  }
};

// The engine's scene: a layer of `count` sprites turning, pulsing and fading.
void buildEngineScene(int count) {
  Director& director = Director::shared();
  director.reset();
  director.setRenderer(&gl().engine());
  auto texture = spriteTexture();
  auto layer = makeRef<FadingLayer>();
  for (int i = 0; i < count; ++i) {
    auto s = Sprite::createWithTexture(texture);
    s->setPosition(placeOf(i));
    s->runAction(RepeatForever::create(RotateBy::create(1, kDegreesPerStep * 60)));
    s->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 1.5f), ScaleTo::create(0.5f, 0.75f)})));
    layer->addChild(s);
  }
  layer->scheduleUpdate();
  auto scene = Scene::create();
  scene->addChild(layer);
  director.runWithScene(scene);
}

void engineFrame() {
  Director::shared().step();
  gl().present();
}

// The same quads sent straight to SDL_RenderGeometry, one frame at a time.
class RawQuads {
 public:
  explicit RawQuads(int count) : count_(count), vertices_(static_cast<size_t>(count) * 4) {
    auto texture = spriteTexture();
    SDL_Renderer* sdl = gl().sdl();
    tex_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTextureSize, kTextureSize);
    SDL_UpdateTexture(tex_, nullptr, texture->pixels().data(), kTextureSize * 4);
    SDL_SetTextureScaleMode(tex_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(tex_, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                             SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                             SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    for (int i = 0; i < count; ++i) {
      for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(i * 4 + k);
    }
  }
  ~RawQuads() { SDL_DestroyTexture(tex_); }
  RawQuads(const RawQuads&) = delete;
  RawQuads& operator=(const RawQuads&) = delete;

  void frame() {
    ++step_;
    SDL_Renderer* sdl = gl().sdl();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const float t = static_cast<float>(step_ % 60) / 30.0f;
    const float scale = t < 1 ? 0.75f + 0.75f * t : 1.5f - 0.75f * (t - 1);
    for (int i = 0; i < count_; ++i) {
      const float radians = static_cast<float>(step_) * kDegreesPerStep * 3.14159265f / 180;
      const float c = std::cos(radians) * scale * kTextureSize / 2;
      const float s = std::sin(radians) * scale * kTextureSize / 2;
      const Vec2 p = placeOf(i);
      const float cx = p.x, cy = 1136 - p.y;
      const uint8_t a = fadeAt(i, step_);
      const SDL_Color colour{a, a, a, a};
      const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
      for (int k = 0; k < 4; ++k) {
        const float dx = corners[k][0], dy = corners[k][1];
        vertices_[static_cast<size_t>(i * 4 + k)] = {{cx + dx * c - dy * s, cy - (dx * s + dy * c)},
                                                     colour,
                                                     {(dx + 1) / 2, (1 - dy) / 2}};
      }
    }
    SDL_RenderGeometry(sdl, tex_, vertices_.data(), count_ * 4, indices_.data(), static_cast<int>(indices_.size()));
    gl().present();
  }

 private:
  int count_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* tex_ = nullptr;
  uint64_t step_ = 0;
};

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_EngineSprites(benchmark::State& state) {
  buildEngineScene(static_cast<int>(state.range(0)));
  for (auto _ : state) engineFrame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Director::shared().reset();
}

void BM_RawSprites(benchmark::State& state) {
  RawQuads raw(static_cast<int>(state.range(0)));
  for (auto _ : state) raw.frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Each iteration one engine frame, then one raw frame of the same quads.
void BM_PairedSprites(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  buildEngineScene(count);
  RawQuads raw(count);
  double engineSeconds = 0, rawSeconds = 0;
  for (auto _ : state) {
    const double start = threadSeconds();
    engineFrame();
    const double between = threadSeconds();
    raw.frame();
    engineSeconds += between - start;
    rawSeconds += threadSeconds() - between;
  }
  state.counters["cpu_ratio"] = engineSeconds / rawSeconds;
  Director::shared().reset();
}

BENCHMARK(BM_EngineSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSprites)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Two seconds a size: half a second is ten pairs at 10,000 sprites, too few
// for a steady sum.
BENCHMARK(BM_PairedSprites)->Arg(100)->Arg(1000)->Arg(10000)->MinTime(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output plus, at the end, the engine/raw ratio of time per frame per
// N, from the median of repeated runs or else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = run.run_name.function_name;
      const int n = std::stoi(run.run_name.args);
      auto& slot = msPerFrame_[n][name];
      // A median replaces the single runs it summarises.
      if (median || !slot.fromMedian) {
        const auto ratio = run.counters.find("cpu_ratio");
        slot = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median,
                ratio == run.counters.end() ? 0.0 : ratio->second.value};
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%8s %16s %16s %12s %16s %23s\n", "N", "engine ms/frame", "raw ms/frame", "engine/raw",
                "CPU engine/raw", "CPU engine/raw, paired");
    for (const auto& [n, byName] : msPerFrame_) {
      const auto engine = byName.find("BM_EngineSprites");
      const auto raw = byName.find("BM_RawSprites");
      if (engine == byName.end() || raw == byName.end()) continue;
      const auto paired = byName.find("BM_PairedSprites");
      std::printf("%8d %16.3f %16.3f %12.2f %16.2f %23.2f\n", n, engine->second.ms, raw->second.ms,
                  engine->second.ms / raw->second.ms, engine->second.cpuMs / raw->second.cpuMs,
                  paired == byName.end() ? 0.0 : paired->second.cpuRatio);
    }
  }

 private:
  struct Time {
    double ms = 0;
    double cpuMs = 0;  // the calling thread's, so GL's own threads are left out
    bool fromMedian = false;
    double cpuRatio = 0;  // engine over raw, frames taken in turn
  };
  std::map<int, std::map<std::string, Time>> msPerFrame_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
