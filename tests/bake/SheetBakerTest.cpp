/*
 * Bakes two small frames into a sheet in a temporary folder, then reads back what was written.
 * Going through the files checks the writer, the frame list reader and the texture together. The
 * settings pick the textures and the frame names, and each test tries another choice.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/PvrCcz.h"
#include "tools/bake/SheetBaker.h"

#include <gtest/gtest.h>

namespace {

// A 20x10 canvas with one opaque 4x2 block at (12,1): trimming must keep its
// registration through the offset.
bake::Image blockFrame() {
  bake::Image image(20, 10);
  for (int y = 1; y < 3; ++y)
    for (int x = 12; x < 16; ++x) image.at(x, y) = 0xff2b2b3au;
  return image;
}

class SheetBaking : public ::testing::Test {
protected:
  baketest::TempFolder folder;
  // The second frame is fully transparent, so the tests also cover a frame with nothing left after
  // trimming.
  std::vector<bake::FrameArt> frames{{"0", blockFrame()}, {"1", bake::Image(20, 10)}};

  bake::FrameList bake(const bake::SheetSettings& sheet) {
    bake::bakeSheet(sheet, frames, folder.path());
    auto path = folder.path() / (sheet.name + ".plist");
    return bake::readFrameList(bake::readText(path), path.string());
  }
};

TEST_F(SheetBaking, TrimsFramesAndRecordsOffsetAndSourceSize) {
  bake({"s", true, false, "png"});
  std::string plist = bake::readText(folder.path() / "s.plist");
  EXPECT_NE(plist.find("<key>s_0.png</key>"), std::string::npos);
  // Block centre (14,2) against canvas centre (10,5), y up: {4,3}.
  EXPECT_NE(plist.find("<string>{4,3}</string>"), std::string::npos);
  EXPECT_NE(plist.find("<string>{20,10}</string>"), std::string::npos);
  auto list = bake::readFrameList(plist, "s.plist");
  auto texture = bake::Image::loadPng((folder.path() / "s.png").string());
  for (const auto& f : list.frames) {
    // Right and bottom edges are exclusive, so an edge equal to the texture size is still inside.
    EXPECT_LE(f.rect.x + f.rect.width, texture.width());
    EXPECT_LE(f.rect.y + f.rect.height, texture.height());
  }
  EXPECT_EQ(list.frames[0].rect.width, 4);
  EXPECT_EQ(list.frames[0].rect.height, 2);
  // Sampling at the packed rectangle's corner shows that it points at the block itself and not at
  // a transparent margin.
  EXPECT_EQ(texture.at(list.frames[0].rect.x, list.frames[0].rect.y), 0xff2b2b3au);
}

TEST_F(SheetBaking, EitherWritesBothTexturesAndBothNamesForOneRectangle) {
  auto list = bake({"s", true, true, "either"});
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "s.png"));
  auto pvr = bake::decodePvrCcz(bake::readBytes(folder.path() / "s.pvr.ccz"), "s");
  auto png = bake::Image::loadPng((folder.path() / "s.png").string());
  EXPECT_EQ(pvr.width(), png.width());
  EXPECT_EQ(list.textureFile, "s.png");
  // Two frames under two names each, one in the png scheme and one in the swf scheme.
  ASSERT_EQ(list.frames.size(), 4u);
  const bake::NamedRect* png0 = nullptr;
  const bake::NamedRect* swf0 = nullptr;
  for (const auto& f : list.frames) {
    if (f.name == "s_0.png") png0 = &f;
    if (f.name == "s.swf/0000") swf0 = &f;
  }
  ASSERT_TRUE(png0 && swf0);
  EXPECT_EQ(png0->rect.x, swf0->rect.x);
  EXPECT_EQ(png0->rect.y, swf0->rect.y);
  // Names that share a rectangle fold together, so four entries come down to two.
  EXPECT_EQ(bake::distinctFrames(list).size(), 2u);
}

TEST_F(SheetBaking, PvrOnlySheetNamesThePvrTexture) {
  auto list = bake({"s", false, true, "png"});
  EXPECT_EQ(list.textureFile, "s.pvr.ccz");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "s.png"));
}

}  // namespace
