// The device screen inside a larger surface: design points reach pixels with
// the no-border policy, and the rest of the surface stays black.
#include <SDL_image.h>

#include "OffscreenFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

struct ScreenCase {
  SDL_Rect screen;
  // A design point and the surface pixel it must reach.
  Vec2 design;
  int pixelX, pixelY;
};

class ScreenMappingTest : public OffscreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenMappingTest, DesignPointsLandInTheScreenRectangle) {
  const ScreenCase& c = GetParam();
  SdlRenderer& r = sdlRenderer();
  r.setScreenRect(c.screen);
  Director::shared().setFrameSize({float(c.screen.w), float(c.screen.h)});
  auto scene = Scene::create();
  auto dot = Sprite::createWithTexture(solid(1, 1, kRed));
  dot->setScale(8 / Director::shared().getScreenScale());
  dot->setPosition(c.design);
  scene->addChild(dot);
  Director::shared().runWithScene(scene);
  Director::shared().drawScene();

  std::vector<uint8_t> px;
  ASSERT_TRUE(r.readScreenPixels(px));
  const auto at = [&](int x, int y) {
    const uint8_t* p = &px[(static_cast<size_t>(y) * c.screen.w + x) * 4];
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(near(at(c.pixelX - c.screen.x, c.pixelY - c.screen.y), kRed));
  EXPECT_TRUE(near(at(0, c.screen.h - 1), {0, 0, 0, 255})) << "the screen's bottom-left is not covered";
  r.setScreenRect({0, 0, 320, 320});
}

// A 200 x 300 screen scales by 0.3125 and shows design y 88 to 1048.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenMappingTest,
    ::testing::Values(ScreenCase{{0, 0, 320, 320}, {320, 568}, 160, 160},
                      ScreenCase{{60, 10, 200, 300}, {320, 568}, 160, 160},
                      ScreenCase{{60, 10, 200, 300}, {20, 108}, 60 + 6, 10 + 300 - 6},
                      ScreenCase{{100, 0, 120, 320}, {320, 1100}, 160, int(320 - (1100 - 568) * 320.0f / 1136 - 160)}));

// A picture far bigger than the design space covers the screen and nothing
// of the surface around it; on a screen that fills the surface, all of it.
TEST_F(OffscreenTest, NothingIsDrawnOutsideTheScreen) {
  SdlRenderer& r = sdlRenderer();
  auto scene = Scene::create();
  auto cover = Sprite::createWithTexture(solid(1, 1, kRed));
  cover->setScale(4000);
  cover->setPosition(320, 568);
  scene->addChild(cover);
  Director::shared().runWithScene(scene);
  for (const SDL_Rect screen : {SDL_Rect{60, 10, 200, 300}, SDL_Rect{0, 0, 320, 320}}) {
    r.setScreenRect(screen);
    Director::shared().setFrameSize({float(screen.w), float(screen.h)});
    Director::shared().drawScene();
    std::vector<uint8_t> px(320 * 320 * 4);
    ASSERT_EQ(SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 320 * 4), 0);
    const auto at = [&](int x, int y) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * 320 + x) * 4];
      return Rgba{p[0], p[1], p[2], p[3]};
    };
    const Rgba corner = screen.w == 320 ? kRed : Rgba{0, 0, 0, 255};
    EXPECT_TRUE(near(at(160, 160), kRed));
    EXPECT_TRUE(near(at(5, 5), corner)) << "surface corner, screen " << screen.w << " wide";
    EXPECT_TRUE(near(at(300, 315), corner)) << "surface corner, screen " << screen.w << " wide";
  }
  r.setScreenRect({0, 0, 320, 320});
}

TEST_F(OffscreenTest, ScreenshotCoversTheDeviceScreenOnly) {
  SdlRenderer& r = sdlRenderer();
  r.setScreenRect({40, 0, 180, 320});
  r.beginFrame();
  r.endFrame();
  const std::string path = ::testing::TempDir() + "screen.png";
  ASSERT_TRUE(display->saveScreenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 180);
  EXPECT_EQ(s->h, 320);
  SDL_FreeSurface(s);
  r.setScreenRect({0, 0, 320, 320});
}

}  // namespace
}  // namespace engine::testing
