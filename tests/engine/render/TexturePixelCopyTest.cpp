// Who keeps a copy of a texture's pixels in main memory, and when: file
// textures are decoded when first drawn and let theirs go once uploaded,
// reading the file again when asked (a lost context, a pixel read); made
// textures keep theirs; labels draw theirs when first uploaded and let them
// go; render targets never make one on GL. Textures decoded
// ahead go up a slice per frame before they show.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../io/AssetFolder.h"
#include "PrefetchedTexture.h"
#include "engine/render/Display.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/render/SystemText.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

constexpr size_t kRgbaBytes = 4;

// Combines the temporary asset files with a GL display shared by the suite. The tests compare
// global byte totals, so they take a baseline first and check the difference from it.
class TexturePixelCopyTest : public AssetFolderTest {
 protected:
  static void SetUpTestSuite() { display = Display::openOffscreen(64, 64); }
  static void TearDownTestSuite() {
    // The Director holds a pointer to the display's renderer, so it is reset before the display
    // goes.
    Director::shared().reset();
    display.reset();
  }
  void SetUp() override {
    AssetFolderTest::SetUp();
    ASSERT_NE(display, nullptr) << "offscreen GL display";
    Director::shared().reset();
    Director::shared().setRenderer(&display->renderer());
  }
  void TearDown() override {
    Director::shared().reset();
    AssetFolderTest::TearDown();
  }

  // The top-left pixel of the texture as drawn into a target.
  static std::vector<uint8_t> drawnCorner(const RefPtr<Texture>& texture) {
    // Drawing is what forces the upload, so tests also call this just for that effect. With the
    // anchor at (0, 0) and a target of the texture's size, the image fills it exactly; reads count
    // from the bottom, which puts the top row at height - 1.
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    auto target = RenderTarget::create(texture->getPixelsWide(), texture->getPixelsHigh());
    target->beginWithClear(0, 0, 0, 0);
    target->visit(*sprite);
    auto pixel = target->readPixels(0, texture->getPixelsHigh() - 1, 1, 1);
    target->end();
    return pixel;
  }

  static inline std::unique_ptr<Display> display;
};

// Only red varies, so a single pixel tells which image or band it came from.
std::vector<uint8_t> opaque(int width, int height, uint8_t red) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {red, 40, 200, 255});
  return rgba;
}

TEST_F(TexturePixelCopyTest, AFileTextureIsDecodedWhenDrawnAndLetsItsPixelsGoOnceUploaded) {
  writePng("pic.png", 8, 4, opaque(8, 4, 90));
  // Taken before the texture exists, so the later equality shows that its whole copy was released.
  const size_t held = Texture::totalPixelCopyBytes();
  const auto texture = TextureCache::shared().addImage("pic.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getPixelsWide(), 8) << "from the header";
  EXPECT_FALSE(texture->holdsPixels()) << "not decoded before it is drawn";

  EXPECT_EQ(drawnCorner(texture), (std::vector<uint8_t>{90, 40, 200, 255}));
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(Texture::totalPixelCopyBytes(), held);

  // A lost context: the upload goes and comes back from the file.
  TextureCache::shared().reloadAllTextures();
  EXPECT_EQ(drawnCorner(texture), (std::vector<uint8_t>{90, 40, 200, 255}));
  // The copy was let go after the upload, so this call has to go back to the file for the full
  // image.
  EXPECT_EQ(texture->pixels(), opaque(8, 4, 90)) << "asked for, the pixels are read again";
}

// 512 x 1024 (2 MiB): red rows on top, blue below.
std::vector<uint8_t> twoBands() {
  // Each band is 512 x 512 x 4 bytes, or 1 MiB. Rows are stored from the top, so the red band is
  // also the first to be uploaded.
  std::vector<uint8_t> rgba = opaque(512, 512, 250);
  const std::vector<uint8_t> blue = opaque(512, 512, 5);
  rgba.insert(rgba.end(), blue.begin(), blue.end());
  return rgba;
}

// A frame with nothing drawn: only the uploads ahead happen.
void emptyFrame() {
  Renderer& renderer = *Director::shared().getRenderer();
  renderer.beginFrame();
  renderer.endFrame();
}

// A file decoded ahead, once it joins the cache.
RefPtr<Texture> prefetched(const std::string& name) {
  // Returns null if the name has not joined the cache when the wait runs out, so callers assert on
  // the result.
  TextureCache::shared().prefetch(name);
  return adoptedSoon(name);
}

TEST_F(TexturePixelCopyTest, ATextureDecodedAheadUploadsASlicePerFrameAndLetsItsPixelsGoWhenDone) {
  writePng("big.png", 512, 1024, twoBands());
  const auto texture = prefetched("big.png");
  ASSERT_TRUE(texture);
  ASSERT_TRUE(texture->holdsPixels());
  int frames = 0;
  // The limit of 10 makes an upload that never finishes fail the check below instead of hanging
  // the suite.
  while (texture->holdsPixels() && frames < 10) {
    emptyFrame();
    ++frames;
  }
  EXPECT_GT(frames, 1) << "more than one frame for 2 MiB";
  EXPECT_FALSE(texture->holdsPixels());
  auto sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({0, 0});
  auto target = RenderTarget::create(512, 1024);
  target->beginWithClear(0, 0, 0, 0);
  target->visit(*sprite);
  // In a target 1024 high, y = 1020 is the fourth row from the top, inside the red band, and y = 3
  // is near the bottom, inside the blue one. Together they show that both ends of the image
  // arrived.
  EXPECT_EQ(target->readPixels(3, 1020, 1, 1), (std::vector<uint8_t>{250, 40, 200, 255}));
  EXPECT_EQ(target->readPixels(3, 3, 1, 1), (std::vector<uint8_t>{5, 40, 200, 255}));
  target->end();
}

TEST_F(TexturePixelCopyTest, ATextureShownBeforeItsUploadIsDoneShowsWhole) {
  writePng("big.png", 512, 1024, twoBands());
  const auto texture = prefetched("big.png");
  ASSERT_TRUE(texture);
  // Waiting for adoption draws no frames, so this is the first one and sends only part of the
  // image. The assertion after it guards the premise: with the upload already complete, the test
  // would prove nothing.
  emptyFrame();
  ASSERT_TRUE(texture->holdsPixels()) << "half of it is up";
  auto sprite = Sprite::createWithTexture(texture);
  sprite->setAnchorPoint({0, 0});
  auto target = RenderTarget::create(512, 1024);
  target->beginWithClear(0, 0, 0, 0);
  target->visit(*sprite);
  // Drawing cannot wait for later frames, so the visit sends what remains and the copy is released
  // at once.
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(target->readPixels(3, 1020, 1, 1), (std::vector<uint8_t>{250, 40, 200, 255})) << "the first slice";
  EXPECT_EQ(target->readPixels(3, 3, 1, 1), (std::vector<uint8_t>{5, 40, 200, 255})) << "the rest, sent at once";
  target->end();
}

// Decoding ahead: a prefetched file comes out as it would have without, done
// files join the cache once adopted, a damaged one still logs when asked for,
// forgotten ones are decoded afresh, and nothing is decoded for a renderer
// without pixels.

TEST_F(TexturePixelCopyTest, APrefetchedFileLoadsAsIfReadThenAndOnce) {
  writePvrCcz("a.pvr.ccz", 3, 2, patternPixels(3, 2, 5));
  writePng("b.png", 4, 1, patternPixels(4, 1, 6));
  TextureCache::shared().prefetch("a.pvr.ccz");
  TextureCache::shared().prefetch("b.png");
  TextureCache::shared().prefetch("absent.png");
  // Asked for without adopting first, so this call itself has to wait for the decode and take its
  // result. The second file goes the other way, through adoption.
  const auto a = TextureCache::shared().addImage("a.pvr.ccz");
  ASSERT_TRUE(a) << "waits for the decode";
  EXPECT_EQ(a->pixels(), patternPixels(3, 2, 5));
  EXPECT_TRUE(a->hasPremultipliedAlpha());
  ASSERT_TRUE(adoptedSoon("b.png"));
  EXPECT_EQ(TextureCache::shared().textureForKey("b.png")->pixels(), patternPixels(4, 1, 6));
  // The same object must come back: an adopted file is a normal cache entry and is not loaded a
  // second time.
  EXPECT_EQ(TextureCache::shared().addImage("b.png"), TextureCache::shared().textureForKey("b.png"));
  EXPECT_FALSE(TextureCache::shared().addImage("absent.png"));
}

TEST_F(TexturePixelCopyTest, ADamagedFileStaysOutAndLogsWhenAskedFor) {
  writeFile("broken.png", "not a png");
  writePng("fine.png", 1, 1, patternPixels(1, 1));
  TextureCache::shared().prefetch("broken.png");
  TextureCache::shared().prefetch("fine.png");
  // The sound file joining shows that decoding and adoption are working, so the damaged one's
  // absence is not just a matter of nothing having run yet. Its failure stays silent until
  // addImage asks for it.
  ASSERT_TRUE(adoptedSoon("fine.png"));
  EXPECT_FALSE(TextureCache::shared().textureForKey("broken.png"));
  EXPECT_FALSE(logged("broken.png"));
  EXPECT_FALSE(TextureCache::shared().addImage("broken.png"));
  EXPECT_TRUE(logged("broken.png"));
}

TEST_F(TexturePixelCopyTest, AForgottenPrefetchIsReadAfresh) {
  writePng("pic.png", 2, 2, patternPixels(2, 2, 1));
  TextureCache::shared().prefetch("pic.png");
  TextureCache::shared().forgetPrefetched();
  // The file is rewritten with a different pattern under the same name. A leftover decode would
  // return pattern 1, while a fresh read returns pattern 2.
  writePng("pic.png", 2, 2, patternPixels(2, 2, 2));
  const auto texture = TextureCache::shared().addImage("pic.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->pixels(), patternPixels(2, 2, 2));
}

TEST_F(TexturePixelCopyTest, NothingIsDecodedAheadForARendererWithoutPixels) {
  writePng("pic.png", 2, 2, opaque(2, 2, 1));
  NullRenderer null;
  Director::shared().setRenderer(&null);
  TextureCache::shared().prefetch("pic.png");
  TextureCache::shared().adoptPrefetched();
  // The pause gives a decode started by mistake time to finish, and the second adoption would then
  // bring it into the cache.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  TextureCache::shared().adoptPrefetched();
  EXPECT_FALSE(TextureCache::shared().textureForKey("pic.png"));
  // The null renderer is local to this test and is destroyed before TearDown runs, so the Director
  // must stop pointing at it here.
  Director::shared().setRenderer(&display->renderer());
}

TEST_F(TexturePixelCopyTest, AMadeTextureKeepsItsPixelsAfterUpload) {
  const auto texture = Texture::createWithPixels(2, 2, opaque(2, 2, 10), false);
  // Measured after creation, unlike in the file test, so the total already includes this texture's
  // own copy and must not fall when it is uploaded.
  const size_t held = Texture::totalPixelCopyBytes();
  drawnCorner(texture);
  EXPECT_EQ(Texture::totalPixelCopyBytes(), held);
  // Only the uploaded copy is dropped. There is no file behind this texture, so the pixels in
  // memory are the sole source for the next upload.
  texture->dropHandle();
  EXPECT_EQ(drawnCorner(texture), (std::vector<uint8_t>{10, 40, 200, 255})) << "uploaded again from the copy";
}

TEST_F(TexturePixelCopyTest, ALabelDrawsItsTextWhenUploadedAndLetsThePixelsGo) {
  const size_t held = Texture::totalPixelCopyBytes();
  auto label = LabelTTF::create("Wave 12", "Arial", 30);
  const RefPtr<Texture> texture(label->getTexture());
  ASSERT_TRUE(texture);
  EXPECT_FALSE(texture->holdsPixels()) << "laid out, not drawn";
  EXPECT_EQ(Texture::totalPixelCopyBytes(), held);
  // The text changes before anything is drawn, so the upload must show the new string. The texture
  // is fetched from the label again afterwards, not through the earlier reference.
  label->setString("Wave 13");
  drawnCorner(label->getTexture());
  EXPECT_FALSE(label->getTexture()->holdsPixels()) << "let go once uploaded";
  EXPECT_EQ(Texture::totalPixelCopyBytes(), held);
  TextStyle style;
  // Must match the size given to the label, or the two renderings would differ.
  style.fontSize = 30;
  EXPECT_EQ(label->getTexture()->pixels(), renderSystemText("Wave 13", style).rgba)
      << "drawn again from the text it shows now";
}

TEST_F(TexturePixelCopyTest, ARenderTargetHoldsNoPixelCopy) {
  const size_t held = Texture::totalPixelCopyBytes();
  const size_t texels = Texture::totalTexelBytes();
  auto target = RenderTarget::create(32, 16);
  target->beginWithClear(1, 0, 0, 1);
  target->end();
  EXPECT_EQ(Texture::totalPixelCopyBytes(), held);
  // The texture still counts towards texel memory, by 32 * 16 * 4 = 2048 bytes, while the total of
  // main-memory copies stays where it was.
  EXPECT_EQ(Texture::totalTexelBytes(), texels + 32 * 16 * kRgbaBytes);
}

}  // namespace
}  // namespace engine::testing
