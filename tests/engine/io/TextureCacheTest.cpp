// Textures from files: PNG and .pvr.ccz decode exactly, the same resolved file
// gives the same texture, removal leaves sprites their texture, reloading
// drops uploaded copies, and file-based sprites and menu items load through it.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecoding.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// Writes small images into the test's asset folder and loads them through the shared TextureCache,
// directly or by way of Sprite and MenuItemImage. A name is first resolved with the current
// FileUtils search paths, and the resolved file decides which texture comes back. The cache and
// the objects showing a texture hold separate references, so tests compare both object identity
// and pixels after removing or reloading. A last test calls the decoder alone, without files.
class TextureCacheTest : public AssetFolderTest {
 protected:
  TextureCache& cache() { return TextureCache::shared(); }
};

// The premultiplied flag picks the writer as well as the expected result: true writes a .pvr.ccz,
// false a PNG.
struct ImageCase {
  std::string name;
  bool premultiplied;
};

class TextureDecodeTest : public TextureCacheTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(TextureDecodeTest, PixelsArriveTopRowFirstWithTheirAlphaConvention) {
  // Five by three, so that swapped width and height would be noticed.
  const auto pixels = patternPixels(5, 3, 9);
  if (GetParam().premultiplied) writePvrCcz(GetParam().name, 5, 3, pixels);
  else writePng(GetParam().name, 5, 3, pixels);

  const auto texture = cache().addImage(GetParam().name);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getPixelsWide(), 5);
  EXPECT_EQ(texture->getPixelsHigh(), 3);
  EXPECT_EQ(texture->pixels(), pixels);
  EXPECT_EQ(texture->hasPremultipliedAlpha(), GetParam().premultiplied);
  EXPECT_EQ(texture->getSourceName(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextureDecodeTest,
                         ::testing::Values(ImageCase{"pic.png", false}, ImageCase{"sheet.pvr.ccz", true},
                                           ImageCase{"ui/deep/pic.png", false}));

TEST_F(TextureCacheTest, DamagedOrMissingImagesGiveNullAndALogLine) {
  writeFile("broken.png", "not a png");
  // Holds the four signature letters and nothing after them, so the decoder gets past the name
  // ending but has no header to read.
  writeFile("broken.pvr.ccz", "CCZ!");
  EXPECT_FALSE(cache().addImage("broken.png"));
  EXPECT_FALSE(cache().addImage("broken.pvr.ccz"));
  EXPECT_FALSE(cache().addImage("missing.png"));
  EXPECT_TRUE(logged("broken.png"));
  EXPECT_TRUE(logged("broken.pvr.ccz"));
  EXPECT_TRUE(logged("missing.png"));
}

TEST_F(TextureCacheTest, TheSameResolvedFileGivesTheSameTexture) {
  writePng("pic.png", 2, 2, patternPixels(2, 2, 1));
  writePng("en.lproj/pic.png", 4, 4, patternPixels(4, 4, 2));
  const auto root = cache().addImage("pic.png");
  EXPECT_EQ(cache().addImage("pic.png"), root);

  // From here pic.png resolves to en.lproj/pic.png, so the same request must give the 4-pixel
  // texture and not the 2-pixel one loaded before.
  FileUtils::shared().setSearchPaths({"en.lproj/"});
  const auto english = cache().addImage("pic.png");
  EXPECT_NE(english, root);
  EXPECT_EQ(english->getPixelsWide(), 4);
  // Asking by the longer path reaches the same file and therefore the same object.
  EXPECT_EQ(cache().addImage("en.lproj/pic.png"), english);

  // Without the search path the name means the root file again, whose texture stayed in the cache
  // meanwhile.
  FileUtils::shared().setSearchPaths({});
  EXPECT_EQ(cache().addImage("pic.png"), root);
}

TEST_F(TextureCacheTest, RemovedTexturesLiveOnInTheSpritesShowingThem) {
  writePng("miss.png", 3, 3, patternPixels(3, 3));
  auto sprite = Sprite::create("miss.png");
  ASSERT_TRUE(sprite);
  // A plain pointer on purpose: a counted one would add a reference and spoil the count of 1
  // expected below.
  Texture* shown = sprite->getTexture();
  cache().removeTexture(shown);
  EXPECT_FALSE(cache().textureForKey("miss.png"));
  EXPECT_EQ(sprite->getTexture(), shown);
  EXPECT_EQ(shown->referenceCount(), 1);
  EXPECT_EQ(shown->pixels(), patternPixels(3, 3));
  // The sprite still keeps the old texture alive, so its address can't be reused and a different
  // pointer proves that a new one was loaded.
  EXPECT_NE(cache().addImage("miss.png").get(), shown);
}

TEST_F(TextureCacheTest, RemoveByKeyAndRemoveAllForgetTextures) {
  writePng("a.png", 1, 1, patternPixels(1, 1));
  writePng("b.png", 1, 1, patternPixels(1, 1));
  cache().addImage("a.png");
  cache().addImage("b.png");
  cache().removeTextureForKey("a.png");
  EXPECT_FALSE(cache().textureForKey("a.png"));
  EXPECT_TRUE(cache().textureForKey("b.png"));
  cache().removeAllTextures();
  EXPECT_FALSE(cache().textureForKey("b.png"));
}

// An empty handle takes the place of a renderer's copy, so no graphics context is needed.
struct FakeUpload : TextureHandle {};

TEST_F(TextureCacheTest, ReloadingDropsUploadedCopiesButKeepsPixels) {
  writePng("a.png", 2, 1, patternPixels(2, 1));
  const auto texture = cache().addImage("a.png");
  // Ownership of the handle passes to the texture, so dropping it in the reload also destroys it.
  texture->setHandle(std::make_unique<FakeUpload>());
  cache().reloadAllTextures();
  EXPECT_EQ(texture->handle(), nullptr);
  EXPECT_EQ(texture->pixels(), patternPixels(2, 1));
  // The object stays the same across a reload, so whoever holds the texture needs no update.
  EXPECT_EQ(cache().addImage("a.png"), texture);
}

TEST_F(TextureCacheTest, SpriteFromAFileShowsTheWholeImage) {
  writePng("bg_calc.png", 6, 4, patternPixels(6, 4));
  const auto sprite = Sprite::create("bg_calc.png");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->getContentSize().width, 6);
  EXPECT_EQ(sprite->getContentSize().height, 4);
  EXPECT_NE(sprite->describe().find("texture=bg_calc.png"), std::string::npos);
  // A missing picture shows nothing rather than stopping the game.
  const auto absent = Sprite::create("absent.png");
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->getTexture(), nullptr);
  EXPECT_EQ(absent->getContentSize().width, 0);
}

TEST_F(TextureCacheTest, MenuItemImageShowsNormalAndPressedImages) {
  writePng("btn.png", 8, 5, patternPixels(8, 5));
  writePng("btn_down.png", 8, 5, patternPixels(8, 5, 4));
  int taps = 0;
  // The callback refers to taps, which is declared before the item and so outlives it.
  const auto item = MenuItemImage::create("btn.png", "btn_down.png", [&taps](MenuItem*) { ++taps; });
  ASSERT_TRUE(item);
  EXPECT_EQ(item->getContentSize().width, 8);
  auto* normal = static_cast<Sprite*>(item->getNormalImage());
  auto* pressed = static_cast<Sprite*>(item->getSelectedImage());
  EXPECT_EQ(normal->getTexture()->getSourceName(), "btn.png");
  EXPECT_EQ(pressed->getTexture()->getSourceName(), "btn_down.png");
  item->activate();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(item->className(), "MenuItemImage");
}

TEST_F(TextureCacheTest, MenuItemImageMayUseOneFileForBothStates) {
  writePng("btn.png", 8, 5, patternPixels(8, 5));
  const auto item = MenuItemImage::create("btn.png", "btn.png");
  ASSERT_TRUE(item);
  // One file for both states still gives two separate image nodes.
  EXPECT_NE(item->getNormalImage(), item->getSelectedImage());
  // A missing pressed image doesn't prevent the item; its size comes from the normal image, 8
  // wide.
  const auto halfMissing = MenuItemImage::create("btn.png", "absent.png");
  ASSERT_TRUE(halfMissing);
  EXPECT_EQ(halfMissing->getContentSize().width, 8);
}

TEST(ImageDecodingTest, ChoosesTheDecoderByTheNameEnding) {
  // The same bytes go in under both names, so only the ending can explain the difference. The
  // .pvr.ccz error mentions the CCZ! signature and the .png error doesn't.
  const auto file = std::vector<uint8_t>{'C', 'C', 'Z', '!'};
  EXPECT_NE(decodeImage(file, "x.pvr.ccz").error.find("CCZ!"), std::string::npos);
  EXPECT_EQ(decodeImage(file, "x.png").error.find("CCZ!"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
