// The title card's decoding ahead picks the level's own pictures (a sheet
// baked both ways as .pvr.ccz only, no other level's art) and the shared art
// of the instruction card and the mini-game base.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Display.h"
#include "engine/render/TextureCache.h"
#include "game/framework/LevelArtPrefetch.h"
#include "tests/engine/render/PrefetchedTexture.h"
#include "tests/game/FreshGameTest.h"

namespace quillop::testing {
namespace {

class LevelArtPrefetchTest : public FreshGameTest {
 protected:
  // Pictures are decoded ahead only for a renderer that draws them.
  static void SetUpTestSuite() { display = engine::Display::openOffscreen(64, 64); }
  static void TearDownTestSuite() {
    engine::Director::shared().reset();
    display.reset();
  }
  void SetUp() override {
    FreshGameTest::SetUp();
    ASSERT_NE(display, nullptr) << "offscreen GL display";
    engine::Director::shared().setRenderer(&display->renderer());
    textures().removeAllTextures();
  }
  void TearDown() override {
    textures().removeAllTextures();
    FreshGameTest::TearDown();
  }
  static engine::TextureCache& textures() { return engine::TextureCache::shared(); }
  static inline std::unique_ptr<engine::Display> display;
};

TEST_F(LevelArtPrefetchTest, TakesTheLevelsOwnPicturesAndTheSharedArt) {
  prefetchLevelArt("1");
  for (const char* name : {"level_1_bg.png", "level_1_icon.png", "instruction_bg.png", "ready.png"}) engine::testing::adoptedSoon(name);
  EXPECT_TRUE(textures().textureForKey("level_1_bg.png"));
  EXPECT_TRUE(textures().textureForKey("level_1_icon.png"));
  EXPECT_TRUE(textures().textureForKey("instruction_bg.png"));
  EXPECT_TRUE(textures().textureForKey("ready.png"));
  EXPECT_FALSE(textures().textureForKey("level_13_bg.png")) << "\"level_1_\" is not \"level_13_\"";
}

TEST_F(LevelArtPrefetchTest, ASheetBakedBothWaysIsReadAsPvrCczOnly) {
  prefetchLevelArt("17");
  for (const char* name : {"level_17_explosion.pvr.ccz", "level_17_right_hover.png"}) engine::testing::adoptedSoon(name);
  EXPECT_TRUE(textures().textureForKey("level_17_explosion.pvr.ccz"));
  EXPECT_FALSE(textures().textureForKey("level_17_explosion.png"));
}

}  // namespace
}  // namespace quillop::testing
