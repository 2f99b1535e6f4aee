// The title card's decoding ahead picks the level's own pictures (a sheet
// baked both ways as .pvr.ccz only, no other level's art) and the shared art
// of the instruction card and the mini-game base.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/TextureCache.h"
#include "game/framework/LevelArtPrefetch.h"
#include "tests/game/FreshGameTest.h"

namespace quillop::testing {
namespace {

class LevelArtPrefetchTest : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    textures().removeAllTextures();
  }
  void TearDown() override {
    textures().removeAllTextures();
    FreshGameTest::TearDown();
  }
  static engine::TextureCache& textures() { return engine::TextureCache::shared(); }
  // Adopts the decoded files once a frame until `name` is cached; the decode
  // thread takes a moment.
  static void waitFor(const std::string& name) {
    for (int frame = 0; frame < 5000 && !textures().textureForKey(name); ++frame) {
      textures().adoptPrefetched();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(LevelArtPrefetchTest, TakesTheLevelsOwnPicturesAndTheSharedArt) {
  prefetchLevelArt("1");
  for (const char* name : {"level_1_bg.png", "level_1_icon.png", "instruction_bg.png", "ready.png"}) waitFor(name);
  EXPECT_TRUE(textures().textureForKey("level_1_bg.png"));
  EXPECT_TRUE(textures().textureForKey("level_1_icon.png"));
  EXPECT_TRUE(textures().textureForKey("instruction_bg.png"));
  EXPECT_TRUE(textures().textureForKey("ready.png"));
  EXPECT_FALSE(textures().textureForKey("level_13_bg.png")) << "\"level_1_\" is not \"level_13_\"";
}

TEST_F(LevelArtPrefetchTest, ASheetBakedBothWaysIsReadAsPvrCczOnly) {
  prefetchLevelArt("17");
  for (const char* name : {"level_17_explosion.pvr.ccz", "level_17_right_hover.png"}) waitFor(name);
  EXPECT_TRUE(textures().textureForKey("level_17_explosion.pvr.ccz"));
  EXPECT_FALSE(textures().textureForKey("level_17_explosion.png"));
}

}  // namespace
}  // namespace quillop::testing
