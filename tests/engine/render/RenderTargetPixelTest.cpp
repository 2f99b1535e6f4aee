// Render targets on real pixels: where nodes land, reading back, the
// texture's orientation and lifetime, and saving a JPEG.
#include <SDL_image.h>

#include <filesystem>

#include "OffscreenFixture.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// 50 x 50 image whose pixel at design point (x, y) of the sprite (y up)
// reads (4x, 4y, 77, 255).
RefPtr<Texture> coordinateTexture() {
  // The buffer runs from the top row down while design y runs up, hence 49 - row: row 0 holds y =
  // 49, stored as 196, and row 49 holds y = 0. The largest value, 4 * 49 = 196, still fits a byte,
  // and the step of 4 between neighbours means a read one pixel off misses by more than the
  // tolerance of 1 used below.
  std::vector<uint8_t> px;
  for (int row = 0; row < 50; ++row) {
    for (int x = 0; x < 50; ++x) px.insert(px.end(), {uint8_t(4 * x), uint8_t(4 * (49 - row)), 77, 255});
  }
  return Texture::createWithPixels(50, 50, std::move(px), true);
}

// The point is in the sprite's design space, y up, and must stay within 0 to 49 to hit the 50 x 50
// image.
struct PointCase {
  int x, y;
  float contentScale;
};

class ReadBackTest : public OffscreenTest, public ::testing::WithParamInterface<PointCase> {};

// The one-pixel hit test: the sprite, a child of a turned and scaled board,
// is drawn at minus the point with anchor (0, 0); pixel (0, 0) is that point.
TEST_P(ReadBackTest, PixelZeroShowsThePointMovedThere) {
  const PointCase& c = GetParam();
  // This has to come before the target is created, because the target takes its pixel size from
  // the factor: 1 x 1 points at factor 2 gives a texture 2 pixels wide.
  Director::shared().setContentScaleFactor(c.contentScale);
  auto board = Node::create();
  board->setRotation(30);
  board->setScale(1.7f);
  board->setPosition(200, 300);
  auto sprite = Sprite::createWithTexture(coordinateTexture());
  board->addChild(sprite);
  sprite->setAnchorPoint({0, 0});
  // For the point (10, 37) the sprite sits at (-10, -37), so that point falls on the target's
  // origin and the pixel there must read (40, 148, 77, 255).
  sprite->setPosition(-float(c.x), -float(c.y));

  auto target = RenderTarget::create(1, 1);
  EXPECT_EQ(target->getTexture()->getPixelsWide(), static_cast<int>(c.contentScale));
  target->beginWithClear(0, 0, 0, 0);
  // Visiting the sprite itself, not the board, leaves the parent's turn, scale and position out of
  // the drawing. If they took part, a different point of the image would land on pixel (0, 0).
  target->visit(*sprite);
  const Rgba got = pixelAt(*target, 0, 0);
  target->end();
  EXPECT_TRUE(near(got, {uint8_t(4 * c.x), uint8_t(4 * c.y), 77, 255}, 1));
}

INSTANTIATE_TEST_SUITE_P(Points, ReadBackTest,
                         ::testing::Values(PointCase{0, 0, 1}, PointCase{10, 37, 1}, PointCase{49, 49, 1},
                                           PointCase{3, 45, 2}, PointCase{25, 8, 2}));

// Nothing is begun or cleared before the read, so the zeros must come from creation itself. 37 and
// 21 are not powers of two, so a size rounded up would show.
TEST_F(OffscreenTest, NewTargetIsTransparentAndExactlyTheAskedSize) {
  auto target = RenderTarget::create(37, 21);
  EXPECT_EQ(target->getTexture()->getPixelsWide(), 37);
  EXPECT_EQ(target->getTexture()->getPixelsHigh(), 21);
  const auto px = target->readPixels(0, 0, 37, 21);
  EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](uint8_t v) { return v == 0; }));
}

struct OrientationCase {
  bool flipY;
  Rgba top, bottom;
};

class TargetTextureTest : public OffscreenTest, public ::testing::WithParamInterface<OrientationCase> {};

// A picture drawn into a target shows upright again only on a sprite flipped
// vertically, and the texture outlives the target that made it.
TEST_P(TargetTextureTest, ShowsUprightWhenFlippedVertically) {
  RefPtr<Texture> texture;
  {
    // The source is 20 x 20, red above blue, the same size as both targets, so each drawing covers
    // its target exactly.
    auto picture = Sprite::createWithTexture(quartered(10, kRed, kRed, kBlue, kBlue));
    picture->setAnchorPoint({0, 0});
    auto first = RenderTarget::create(20, 20);
    first->beginWithClear(0, 0, 0, 0);
    first->visit(*picture);
    first->end();
    // The reference is kept outside the block; the picture and the first target are gone by the
    // time the texture is drawn again.
    texture = first->getTexture();
  }
  EXPECT_TRUE(texture->isFlippedVertically());
  auto shown = Sprite::createWithTexture(texture);
  EXPECT_EQ(shown->getContentSize(), Size(20, 20));
  shown->setFlipY(GetParam().flipY);
  shown->setAnchorPoint({0, 0});
  auto second = RenderTarget::create(20, 20);
  second->beginWithClear(0, 0, 0, 0);
  second->visit(*shown);
  // Target pixels count from the bottom, so y = 15 lies in the upper half of the 20 rows and y = 4
  // in the lower half.
  EXPECT_TRUE(near(pixelAt(*second, 10, 15), GetParam().top));
  EXPECT_TRUE(near(pixelAt(*second, 10, 4), GetParam().bottom));
  second->end();
}

INSTANTIATE_TEST_SUITE_P(Orientation, TargetTextureTest,
                         ::testing::Values(OrientationCase{true, kRed, kBlue}, OrientationCase{false, kBlue, kRed}));

TEST_F(OffscreenTest, TargetsNestAndRestoreTheOuterOne) {
  auto outer = RenderTarget::create(10, 10);
  auto inner = RenderTarget::create(10, 10);
  auto red = Sprite::createWithTexture(solid(4, 4, kRed));
  // Placed by its centre, the 4 x 4 sprite covers 3 to 7 on both axes, well around the probed
  // pixel (5, 5).
  red->setPosition(5, 5);
  outer->beginWithClear(0, 0, 1, 1);
  inner->beginWithClear(0, 0, 0, 0);
  inner->visit(*red);
  inner->end();
  // Still blue here: the red sprite drawn between the inner begin and end went to the inner target
  // alone. The next visit must then reach the outer one without a second begin.
  EXPECT_TRUE(near(pixelAt(*outer, 5, 5), kBlue));
  outer->visit(*red);
  EXPECT_TRUE(near(pixelAt(*outer, 5, 5), kRed));
  outer->end();
  EXPECT_TRUE(near(pixelAt(*inner, 5, 5), kRed));
}

// A texture uploaded by one display is uploaded again by the next, even
// after the first display (and its GL context) is gone.
TEST_F(OffscreenTest, TexturesMoveBetweenDisplays) {
  // One sprite and one texture serve all three drawings, so each change of display meets a texture
  // last uploaded elsewhere.
  auto red = Sprite::createWithTexture(solid(4, 4, kRed));
  red->setPosition(5, 5);
  for (int round = 0; round < 2; ++round) {
    auto other = Display::openOffscreen(64, 64);
    ASSERT_NE(other, nullptr);
    // The renderer is passed explicitly because the Director still points at the suite's display.
    // The target is declared after the display and so is destroyed before it at the end of each
    // round.
    auto target = RenderTarget::create(10, 10, &other->renderer());
    target->beginWithClear(0, 0, 0, 0);
    target->visit(*red);
    EXPECT_TRUE(near(pixelAt(*target, 5, 5), kRed)) << "round " << round;
    target->end();
  }
  auto target = RenderTarget::create(10, 10);
  target->beginWithClear(0, 0, 0, 0);
  target->visit(*red);
  EXPECT_TRUE(near(pixelAt(*target, 5, 5), kRed)) << "back on the suite's display";
  target->end();
}

class SaveTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("quillop-rt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    FileUtils::shared().setWritablePath(folder.string() + "/");
  }
  void TearDown() override {
    FileUtils::shared().reset();
    std::filesystem::remove_all(folder);
    OffscreenTest::TearDown();
  }
  std::filesystem::path folder;
};

TEST_F(SaveTest, WritesAnUprightJpegIntoTheWritableFolder) {
  auto picture = Sprite::createWithTexture(quartered(16, kRed, kRed, kBlue, kBlue));
  picture->setAnchorPoint({0, 0});
  // The 32 x 32 picture becomes 64 x 32 and fills the target. The unequal sides would reveal a
  // swapped width and height in the saved file.
  picture->setScaleX(2);
  auto target = RenderTarget::create(64, 32);
  target->beginWithClear(0, 0, 0, 1);
  target->visit(*picture);
  target->end();
  ASSERT_TRUE(target->saveToFile("share.jpg"));

  SDL_Surface* loaded = IMG_Load((folder / "share.jpg").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The conversion gives four bytes per pixel in R, G, B, A order, which the reader below relies
  // on whatever format the JPEG loaded as.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 64);
  EXPECT_EQ(rgba->h, 32);
  const auto at = [&](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    // JPEG carries no alpha, so it is set to 255 to match the expected colours.
    return Rgba{p[0], p[1], p[2], 255};
  };
  // Rows of a loaded surface count from the top, unlike target reads. The probes stay away from
  // the colour edge at row 16, and the tolerance of 12 allows for lossy compression.
  EXPECT_TRUE(near(at(32, 4), kRed, 12)) << "top row of the file is the top of the picture";
  EXPECT_TRUE(near(at(32, 28), kBlue, 12));
  SDL_FreeSurface(rgba);
}

TEST_F(SaveTest, RefusesNamesThatLeaveTheWritableFolder) {
  auto target = RenderTarget::create(4, 4);
  for (const char* name : {"../escape.jpg", "/tmp/abs.jpg", "", ".."}) {
    EXPECT_FALSE(target->saveToFile(name)) << name;
  }
  // A false return alone would not show that nothing was written, so the place the first name
  // points to is checked too.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.jpg"));
}

}  // namespace
}  // namespace engine::testing
