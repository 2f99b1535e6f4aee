// Animations from sheets by naming scheme: how many frames are collected,
// which ones, and that the sheet is gone from the cache afterwards.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Repeat.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PvrCcz.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/core/KVAnimationTool.h"

namespace quillop {
namespace {

namespace fs = std::filesystem;

// Writes a sheet of 2 x 2 frames side by side with the given frame names.
class SheetFixture : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test programs that run at the same time apart. The old
  // asset root is saved before it is replaced, so that TearDown can put it back.
  void SetUp() override {
    root = fs::temp_directory_path() / ("quillop-sheets-" + std::to_string(::getpid()));
    fs::create_directories(root);
    savedRoot = engine::FileUtils::shared().getAssetRoot();
    engine::FileUtils::shared().setAssetRoot(root.string());
    engine::Director::shared().reset();
  }
  // The caches are shared by the whole process and several tests write a sheet called "x" with
  // other frames, so anything left here could answer for a later test's sheet.
  void TearDown() override {
    engine::SpriteFrameCache::shared().removeAllSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
    engine::FileUtils::shared().setAssetRoot(savedRoot);
    fs::remove_all(root);
  }

  // Writes a plist and its texture into the temporary asset root. Frame i sits at x = 2 * i, so
  // three names give a texture 6 wide and 2 high with frames at 0, 2 and 4. The ccz flag picks
  // both the extension and the encoder, and the plist names the same texture file.
  void writeSheet(const std::string& sheet, const std::vector<std::string>& frameNames, bool ccz) {
    const int width = 2 * static_cast<int>(frameNames.size());
    const std::string texture = sheet + (ccz ? ".pvr.ccz" : ".png");
    std::ofstream plist(root / (sheet + ".plist"));
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (size_t i = 0; i < frameNames.size(); ++i) {
      plist << "<key>" << frameNames[i] << "</key><dict><key>frame</key><string>{{" << 2 * i
            << ",0},{2,2}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
            << "<key>sourceSize</key><string>{2,2}</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
          << "<string>" << texture << "</string></dict></dict></plist>";
    // Four bytes for each pixel, all opaque white: two frames make 4 * 2 * 4 = 32 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width * 2 * 4), 255);
    if (ccz) {
      const std::vector<uint8_t> bytes = engine::encodePvrCcz(width, 2, rgba);
      std::ofstream(root / texture, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            static_cast<std::streamsize>(bytes.size()));
    } else {
      // The surface uses the memory of rgba without copying it, so rgba must live until the
      // surface is freed. The row length is width * 4 bytes.
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, 2, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
      ASSERT_EQ(IMG_SavePNG(s, (root / texture).c_str()), 0);
      SDL_FreeSurface(s);
    }
  }
  // Gaps in the indices stay gaps in the names: "x" with {1, 3} gives "x_1.png" and "x_3.png",
  // which is how a sheet with a missing frame is made.
  static std::vector<std::string> pngNames(const std::string& prefix, std::vector<int> indices) {
    std::vector<std::string> out;
    for (int i : indices) out.push_back(prefix + "_" + std::to_string(i) + ".png");
    return out;
  }
  // The frames of an animation, looking through a repeat.
  static const engine::Animate* animate(const engine::Action* action) {
    if (auto* a = dynamic_cast<const engine::Animate*>(action)) return a;
    return nullptr;
  }
  // A null action and one that is not an Animate count as 0, the same as an animation without
  // frames, so a test for 0 cannot tell these apart.
  static size_t frameCount(const engine::RefPtr<engine::Action>& action) {
    const engine::Animate* a = animate(action.get());
    return a ? a->getAnimation()->getFrames().size() : 0;
  }

  fs::path root;
  std::string savedRoot;
};

// The indices in present are written to the sheet; first and last are the range asked for, both
// ends included; frames is the count that must come back.
struct CountCase {
  const char* name;
  std::vector<int> present;
  int first;
  int last;
  size_t frames;
};

class FrameCollection : public SheetFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(FrameCollection, StopsAtTheFirstMissingFrameOrTheLastIndex) {
  writeSheet("x", pngNames("x", GetParam().present), true);
  auto action = KVAnimationTool::createAnimFormCcz("x", ImageTypePng, 0.1f, false, GetParam().first, GetParam().last);
  EXPECT_EQ(frameCount(action), GetParam().frames) << GetParam().name;
}

// Collecting ends at the first gap: with {0, 1, 3, 4} it takes 0 and 1, finds no 2 and stops,
// though 3 and 4 exist. The range 3 to 5 takes three frames, and a sheet that lacks its first
// index gives none. The last index of 1000 lies far beyond the sheets, so there the gap alone ends
// the run.
INSTANTIATE_TEST_SUITE_P(Sheets, FrameCollection,
                         ::testing::Values(CountCase{"five frames", {0, 1, 2, 3, 4}, 0, 1000, 5},
                                           CountCase{"x_2 missing", {0, 1, 3, 4}, 0, 1000, 2},
                                           CountCase{"frames 3 to 5 of eight", {0, 1, 2, 3, 4, 5, 6, 7}, 3, 5, 3},
                                           CountCase{"first frame missing", {1, 2}, 0, 1000, 0}));

// The name lookup after the call must find nothing, while the returned action is still there.
// Passing true for the loop flag must wrap it in a RepeatForever.
TEST_F(SheetFixture, TheSheetsFramesAreGoneFromTheCacheAfterTheCall) {
  writeSheet("x", pngNames("x", {0, 1, 2, 3, 4}), true);
  auto action = KVAnimationTool::createAnimFormCcz("x", ImageTypePng, 0.1f, true);
  EXPECT_EQ(engine::SpriteFrameCache::shared().spriteFrameByName("x_0.png"), nullptr);
  auto* forever = dynamic_cast<engine::RepeatForever*>(action.get());
  EXPECT_NE(forever, nullptr);
}

TEST_F(SheetFixture, SeveralRunsFromOneSheetEachTakeTheirOwnFramesAndTiming) {
  writeSheet("v", pngNames("v", {0, 1, 2, 3, 4, 5, 6, 7}), true);
  // Each run gives first index, last index, seconds for each frame and whether it loops. The
  // ranges overlap, so frames taken by one run must still be there for the next, and the sheet may
  // leave the cache only after the last run.
  const auto runs = KVAnimationTool::createAnimsFormCcz("v", ImageTypePng,
                                                        {{2, 4, 0.1f, true}, {0, 1000, 0.05f, false}, {6, 9, 0.2f, false}});
  ASSERT_EQ(runs.size(), 3u);
  // A looped run comes wrapped in a repeat; its frames are 2, 3 and 4.
  auto* looped = dynamic_cast<engine::RepeatForever*>(runs[0].get());
  ASSERT_NE(looped, nullptr);
  auto* once = dynamic_cast<engine::Animate*>(runs[1].get());
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(once->getAnimation()->getFrames().size(), 8u);
  // Eight frames of 0.05 seconds last 0.4 seconds, though the range asked for went up to 1000.
  EXPECT_FLOAT_EQ(once->getDuration(), 0.4f);
  // The run asks for 6 to 9 but the sheet ends at 7, so two frames remain, and 2 * 0.2 gives 0.4
  // seconds.
  EXPECT_EQ(frameCount(runs[2]), 2u);
  EXPECT_FLOAT_EQ(runs[2]->getDuration(), 0.4f);
  EXPECT_EQ(engine::SpriteFrameCache::shared().spriteFrameByName("v_0.png"), nullptr);
}

// The index is filled with zeros to four digits, so 7 becomes 0007 and 12 becomes 0012; the sheet
// written below must use the same form for its frames to be found.
TEST_F(SheetFixture, SwfNamesUseFourDigits) {
  EXPECT_EQ(KVAnimationTool::frameName("x", ImageTypeSwf, 7), "x.swf/0007");
  EXPECT_EQ(KVAnimationTool::frameName("x", ImageTypeSwf, 12), "x.swf/0012");
  writeSheet("clock", {"clock.swf/0000", "clock.swf/0001", "clock.swf/0002"}, false);
  EXPECT_EQ(frameCount(KVAnimationTool::createAnimFormSwf("clock")), 3u);
  const auto action = KVAnimationTool::createAnimFormSwf("clock");
  auto* animate = dynamic_cast<engine::Animate*>(action.get());
  ASSERT_NE(animate, nullptr);
  // No time is passed to createAnimFormSwf, so this pins its default: 0.24 seconds over three
  // frames is 0.08 for each.
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.24f);
}

// One sheet serves several prefixes, and the numbering starts at 1. Asking for "eye" from 1
// collects eye_1 and eye_2 and ends at the missing eye_3, without taking in nose_1.
TEST_F(SheetFixture, SpritesFromOneFrameOfASheetWithSeveralPrefixes) {
  writeSheet("faces", {"eye_1.png", "eye_2.png", "nose_1.png"}, false);
  auto nose = KVAnimationTool::spriteFromPng("faces", "nose", 1);
  ASSERT_NE(nose->getDisplayFrame(), nullptr);
  EXPECT_EQ(nose->getContentSize(), engine::Size(2, 2));
  EXPECT_EQ(frameCount(KVAnimationTool::createAnimFormPng("faces", "eye", 1, 0.2f)), 2u);
  // For a frame that does not exist the caller still gets a sprite, one with no display frame, so
  // the result can be used without a null check.
  EXPECT_EQ(KVAnimationTool::spriteFromPng("faces", "mouth", 1)->getDisplayFrame(), nullptr);
}

// The call is given the image's file name and no timing, so the single frame and its 0.1 seconds
// are what the function chooses by itself.
TEST_F(SheetFixture, APlainImageIsAOneFrameAnimationOfATenthOfASecond) {
  writeSheet("card", {"card_0.png"}, false);
  auto action = KVAnimationTool::createAnimFromFileName("card.png");
  EXPECT_EQ(frameCount(action), 1u);
  EXPECT_FLOAT_EQ(action->getDuration(), 0.1f);
}

}  // namespace
}  // namespace quillop
