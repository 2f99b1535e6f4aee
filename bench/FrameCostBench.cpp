// One frame of a typical screen: a full-screen background and 60 sprites
// from three textures, drawn by the engine on offscreen GL; and the cost of
// a render target made, drawn into, read and released within one step.
#include <benchmark/benchmark.h>

#include <vector>

#include "OffscreenGl.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

RefPtr<Texture> filled(int w, int h, uint8_t shade) {
  return Texture::createWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, shade), true);
}

bench::OffscreenGl& gl() {
  static bench::OffscreenGl surface;
  return surface;
}

void BM_BackgroundAnd60Sprites(benchmark::State& state) {
  bench::OffscreenGl& gl = ::gl();
  Director& director = Director::shared();
  director.reset();
  director.setRenderer(&gl.engine());
  auto scene = Scene::create();
  auto background = Sprite::createWithTexture(filled(640, 1136, 90));
  background->setAnchorPoint({0, 0});
  scene->addChild(background);
  const RefPtr<Texture> textures[] = {filled(96, 96, 200), filled(128, 64, 160), filled(64, 128, 120)};
  for (int i = 0; i < 60; ++i) {
    auto s = Sprite::createWithTexture(textures[i % 3]);
    s->setPosition(static_cast<float>(40 + (i % 6) * 110), static_cast<float>(80 + (i / 6) * 105));
    s->setRotation(static_cast<float>(i * 7));
    scene->addChild(s);
  }
  director.runWithScene(scene);
  for (auto _ : state) {
    director.drawScene();
    gl.present();
  }
  state.counters["draw_calls"] = static_cast<double>(gl.engine().drawCalls());
  director.reset();
}

BENCHMARK(BM_BackgroundAnd60Sprites)->Unit(benchmark::kMillisecond)->UseRealTime();

// A glass-sized target each step: two sprites composed, one pixel read back.
void BM_RenderTargetPerStep(benchmark::State& state) {
  Director& director = Director::shared();
  director.reset();
  director.setRenderer(&gl().engine());
  auto cup = Sprite::createWithTexture(filled(180, 260, 255));
  cup->setAnchorPoint({0, 0});
  auto beer = Sprite::createWithTexture(filled(180, 200, 200));
  beer->setAnchorPoint({0, 0});
  for (auto _ : state) {
    auto target = RenderTarget::create(180, 260);
    target->beginWithClear(0, 0, 0, 0);
    target->visit(*cup);
    target->visit(*beer);
    benchmark::DoNotOptimize(target->readPixels(0, 0, 1, 1));
    target->end();
  }
  director.reset();
}

BENCHMARK(BM_RenderTargetPerStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
