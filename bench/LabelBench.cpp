// What a text change costs: a system-font score (laid out and drawn into a
// new texture) and a bitmap-font clock (glyph quads only), as the game
// changes them every tick or every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Format.h"
#include "engine/render/BitmapFont.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

namespace {

using namespace engine;

void BM_LabelTTFSetScore(benchmark::State& state) {
  auto label = LabelTTF::create("0", "AvenirNextCondensed-Heavy", 80);
  int score = 0;
  for (auto _ : state) label->setString(format("%d", score++ % 100000));
}
BENCHMARK(BM_LabelTTFSetScore)->Unit(benchmark::kMicrosecond);

void BM_LabelTTFSetBoxedParagraph(benchmark::State& state) {
  auto label = LabelTTF::create("", "Arial", 33, {500, 333}, TextHAlignment::Left);
  int n = 0;
  for (auto _ : state) {
    label->setString(format("Round %d. Tap every mole before it hides again, and leave the ones wearing helmets "
                            "alone: they cost you a heart.",
                            n++));
  }
}
BENCHMARK(BM_LabelTTFSetBoxedParagraph)->Unit(benchmark::kMicrosecond);

void BM_LabelBMFontSetClock(benchmark::State& state) {
  std::string fnt = "common lineHeight=44 base=36 scaleW=256 scaleH=64 pages=1\npage id=0 file=\"lcd.png\"\n";
  for (int c = '0'; c <= '9'; ++c) {
    fnt += format("char id=%d x=%d y=0 width=24 height=36 xoffset=0 yoffset=4 xadvance=26 page=0\n", c,
                  (c - '0') * 24);
  }
  fnt += "char id=46 x=240 y=0 width=8 height=36 xoffset=0 yoffset=4 xadvance=10 page=0\n";
  std::string error;
  auto label = LabelBMFont::createWithFont("0.0", BitmapFont::parse(fnt, error));
  int tenths = 0;
  for (auto _ : state) label->setString(format("%.1f", tenths++ * 0.1));
}
BENCHMARK(BM_LabelBMFontSetClock)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
