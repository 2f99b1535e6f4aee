// Frames cut into shared tiles: put back together they are the frames again,
// repeats are stored once, each tile carries its neighbours' edge pixels, and
// a sheet of near-identical large frames bakes into pieces the reader gets back.
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/SheetBaker.h"
#include "tools/bake/TiledFrames.h"

#include <gtest/gtest.h>

namespace {

// A 40x24 canvas: a striped body that every frame shares and a 6x6 "hand"
// whose place moves with `hand`.
bake::Image poseFrame(int hand) {
  // The hand must lie between 0 and 34 to stay on the canvas. It is drawn last and covers the body
  // where they overlap, as with hand 6.
  bake::Image image(40, 24);
  // Red follows x and blue follows y, so no two body pixels are alike and body tiles within one
  // frame cannot repeat. x * 5 stays at 145 or less and y * 9 at 171 or less, so neither spills
  // into another channel.
  for (int y = 2; y < 20; ++y)
    for (int x = 8; x < 30; ++x) image.at(x, y) = 0xff000000u | static_cast<uint32_t>(x * 5) << 16 | static_cast<uint32_t>(y * 9);
  for (int y = 16; y < 22; ++y)
    for (int x = hand; x < hand + 6; ++x) image.at(x, y) = 0xffffffffu;
  return image;
}

// Piece positions count from the corner of the frame's bounds, so the rebuilt image has the size
// of those bounds and must be compared with the frame cropped to them.
bake::Image shown(const bake::TiledFrames& tiled, size_t frame) {
  const auto& f = tiled.frames[frame];
  bake::NamedRect named{"f", {0, 0, f.bounds.width, f.bounds.height}, f.pieces};
  return bake::frameImage(tiled.texture, named);
}

bool samePixels(const bake::Image& a, const bake::Image& b) {
  // Sizes are compared first, since the loops read b at positions taken from a.
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST(TiledFrames, PutBackTogetherTheyAreTheFramesAndRepeatsAreStoredOnce) {
  const std::vector<bake::Image> frames{poseFrame(2), poseFrame(30), poseFrame(2)};
  const auto tiled = bake::tileFrames({&frames[0], &frames[1], &frames[2]}, 8);
  ASSERT_EQ(tiled.frames.size(), 3u);
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto& b = tiled.frames[i].bounds;
    EXPECT_TRUE(samePixels(shown(tiled, i), frames[i].crop(b))) << "frame " << i;
  }
  // Texture area is the measure: the repeated pose must add none, and a moved hand must add less
  // than a second whole frame.
  const auto one = bake::tileFrames({&frames[0]}, 8);
  const auto twoPoses = bake::tileFrames({&frames[0], &frames[1]}, 8);
  const auto repeated = bake::tileFrames({&frames[0], &frames[2]}, 8);
  EXPECT_EQ(repeated.texture.width() * repeated.texture.height(), one.texture.width() * one.texture.height())
      << "an identical frame adds nothing";
  EXPECT_LT(twoPoses.texture.width() * twoPoses.texture.height(), 2 * one.texture.width() * one.texture.height())
      << "the shared body is stored once";
}

TEST(TiledFrames, EachTileCarriesTheFramesPixelsAroundIt) {
  const bake::Image frame = poseFrame(2);
  const auto tiled = bake::tileFrames({&frame}, 8);
  const auto& bounds = tiled.frames[0].bounds;
  for (const auto& piece : tiled.frames[0].pieces) {
    // A piece has two positions, one on the canvas and one in the texture; the same step from both
    // must meet the same pixel.
    const int canvasX = bounds.x + piece.x, canvasY = bounds.y + piece.y;
    // Running from -1 to the size inclusive takes in a one-pixel border, so each piece must sit at
    // least one pixel inside the texture. Smooth sampling at a tile's edge then blends with the
    // true neighbour and shows no seam.
    for (int y = -1; y <= piece.rect.height; ++y)
      for (int x = -1; x <= piece.rect.width; ++x) {
        const int fx = canvasX + x, fy = canvasY + y;
        const bool onCanvas = fx >= 0 && fy >= 0 && fx < frame.width() && fy < frame.height();
        ASSERT_EQ(tiled.texture.at(piece.rect.x + x, piece.rect.y + y), onCanvas ? frame.at(fx, fy) : 0u)
            << "piece at " << canvasX << "," << canvasY << " pixel " << x << "," << y;
      }
  }
}

TEST(TiledFrames, ASheetOfLargeRepeatingFramesBakesIntoPiecesThatReadBack) {
  baketest::TempFolder folder;
  std::vector<bake::FrameArt> frames;
  for (int i = 0; i < 6; ++i) {
    bake::Image big(400, 300);
    // Only two poses alternate, with the hand at 2 and 6, so the six frames hold two distinct
    // pictures.
    const bake::Image pose = poseFrame(2 + 4 * (i % 2));
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) big.at(x, y) = pose.at(x / 10, y / 12 >= 24 ? 23 : y / 12);
    frames.push_back({std::to_string(i), std::move(big)});
  }
  bake::bakeSheet({"s", true, false, "png"}, frames, folder.path());
  const auto list = bake::readFrameList(bake::readText(folder.path() / "s.plist"), "s.plist");
  const auto texture = bake::Image::loadPng((folder.path() / "s.png").string());
  EXPECT_LT(texture.width() * texture.height(), 2 * 400 * 300) << "six frames in less than two frames' room";
  ASSERT_EQ(list.frames.size(), 6u);
  for (const auto& f : list.frames) {
    ASSERT_FALSE(f.pieces.empty()) << f.name;
    // For a name like s_3.png, dropping the first two characters leaves 3.png, from which stoi
    // reads 3.
    const int index = std::stoi(f.name.substr(2));
    const bake::Image back = bake::frameImage(texture, f);
    const bake::Image& original = frames[index].image;
    EXPECT_TRUE(samePixels(back.crop(back.opaqueBounds()), original.crop(original.opaqueBounds())))
        << f.name << " shows its whole picture";
  }
}

}  // namespace
