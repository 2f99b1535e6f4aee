// Pixel tests on the offscreen GL display: one display for the suite, a fresh
// director per test, and helpers to make solid or quartered textures and read
// single pixels back from a render target.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"

namespace engine::testing {

using Rgba = std::array<uint8_t, 4>;

class OffscreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { display = Display::openOffscreen(320, 320); }
  static void TearDownTestSuite() {
    Director::shared().reset();
    display.reset();
  }
  void SetUp() override {
    ASSERT_NE(display, nullptr) << "offscreen GL display";
    Director::shared().reset();
    Director::shared().setRenderer(&display->renderer());
  }
  void TearDown() override { Director::shared().reset(); }

  SdlRenderer& sdlRenderer() { return static_cast<SdlRenderer&>(display->renderer()); }

  // A w x h texture whose every pixel is `c` (stored as given).
  static RefPtr<Texture> solid(int w, int h, Rgba c, bool premultiplied = true) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), c.begin(), c.end());
    return Texture::createWithPixels(w, h, std::move(px), premultiplied);
  }

  // A 2n x 2n texture: top-left, top-right, bottom-left, bottom-right quarters.
  static RefPtr<Texture> quartered(int n, Rgba tl, Rgba tr, Rgba bl, Rgba br) {
    std::vector<uint8_t> px;
    for (int y = 0; y < 2 * n; ++y) {
      for (int x = 0; x < 2 * n; ++x) {
        const Rgba& c = y < n ? (x < n ? tl : tr) : (x < n ? bl : br);
        px.insert(px.end(), c.begin(), c.end());
      }
    }
    return Texture::createWithPixels(2 * n, 2 * n, std::move(px), true);
  }

  static Rgba pixelAt(RenderTarget& target, int x, int y) {
    const auto px = target.readPixels(x, y, 1, 1);
    return {px[0], px[1], px[2], px[3]};
  }

  static inline std::unique_ptr<Display> display;
};

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

// Channels within `tolerance` of each other, for blended colours.
inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 2) {
  for (int i = 0; i < 4; ++i) {
    if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << int(actual[0]) << "," << int(actual[1]) << ","
                                           << int(actual[2]) << "," << int(actual[3]) << ") wanted ("
                                           << int(expected[0]) << "," << int(expected[1]) << ","
                                           << int(expected[2]) << "," << int(expected[3]) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
