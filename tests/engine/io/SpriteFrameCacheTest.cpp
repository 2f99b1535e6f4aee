// Sheets of sprite frames: lookups by name until one is missing, removal by
// the sheet's name, frames taken earlier keep working, the texture chosen by
// argument, metadata or base name, loaded with the search paths of the moment.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/base/Format.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// Builds property-list sheets as text, stores them in the test's asset folder and loads them
// through the shared SpriteFrameCache. An entry from frameEntry or piecedEntry is wrapped by
// sheetPlist and written with writeFile; addSpriteFramesWithFile then reads it, and
// spriteFrameByName shows what was kept. The image goes to disk before the sheet is added, because
// a sheet whose texture can't be found is refused as a whole. Two parameterised suites reuse the
// fixture, one for choosing the texture and one for refusing damaged sheets.
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false,
                       const std::string& offset = "{0,0}", const std::string& sourceSize = "{10,10}") {
  return format(
      "<key>%s</key><dict><key>frame</key><string>%s</string><key>offset</key><string>%s</string>"
      "<key>rotated</key><%s/><key>sourceSize</key><string>%s</string></dict>\n",
      name.c_str(), rect.c_str(), offset.c_str(), rotated ? "true" : "false", sourceSize.c_str());
}

// The frames text is pasted in as it stands, so it must already consist of complete key and dict
// pairs. An empty textureFileName leaves the key out altogether instead of writing an empty
// string, which is how a test gets a sheet that names no texture.
std::string sheetPlist(const std::string& frames, const std::string& textureFileName) {
  std::string metadata = "<key>format</key><integer>2</integer><key>size</key><string>{64,64}</string>";
  if (!textureFileName.empty()) metadata += "<key>textureFileName</key><string>" + textureFileName + "</string>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n" +
         frames + "</dict>\n<key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n";
}

class SpriteFrameCacheTest : public AssetFolderTest {
 protected:
  // Frames sit side by side, 10 pixels apart, so the left edge tells which frame was found:
  // x_3.png gets {{30,0},{10,10}}. All five end at 50, inside the 64-pixel sheet. Only the plist
  // is written here; callers write the image themselves.
  void writeFiveFrameSheet(const std::string& plist, const std::string& textureFileName) {
    std::string frames;
    for (int i = 0; i < 5; ++i) frames += frameEntry(format("x_%d.png", i), format("{{%d,0},{10,10}}", i * 10));
    writeFile(plist, sheetPlist(frames, textureFileName));
  }
  SpriteFrameCache& cache() { return SpriteFrameCache::shared(); }
};

TEST_F(SpriteFrameCacheTest, FiveFramesAreFoundAndTheSixthIsNot) {
  writePng("x.png", 64, 64, patternPixels(64, 64));
  writeFiveFrameSheet("x.plist", "x.png");
  ASSERT_TRUE(cache().addSpriteFramesWithFile("x.plist"));
  for (int i = 0; i < 5; ++i) {
    const auto frame = cache().spriteFrameByName(format("x_%d.png", i));
    // Stops the test on a null frame, since the next lines dereference it.
    ASSERT_TRUE(frame) << i;
    EXPECT_EQ(frame->getRect().origin.x, i * 10.0f);
    EXPECT_EQ(frame->getTexture()->getSourceName(), "x.png");
  }
  // Index 5 is one past the last frame written. An unknown name gives null and a log line
  // containing that name.
  EXPECT_FALSE(cache().spriteFrameByName("x_5.png"));
  EXPECT_TRUE(logged("x_5.png"));
}

TEST_F(SpriteFrameCacheTest, RemovingTheSheetForgetsItsNamesButNotTakenFrames) {
  writePng("x.png", 64, 64, patternPixels(64, 64));
  writeFiveFrameSheet("x.plist", "x.png");
  // This second sheet uses the same x.png, so removal has to go by the sheet a name came from and
  // not by the texture it shows.
  writeFile("other.plist", sheetPlist(frameEntry("other.png", "{{0,0},{4,4}}"), "x.png"));
  ASSERT_TRUE(cache().addSpriteFramesWithFile("x.plist"));
  ASSERT_TRUE(cache().addSpriteFramesWithFile("other.plist"));
  // One frame is held directly and another through a sprite, both taken before the removal, to
  // cover the two ways a frame can outlive its sheet's names.
  const auto taken = cache().spriteFrameByName("x_2.png");
  const auto sprite = Sprite::createWithSpriteFrameName("x_3.png");
  ASSERT_TRUE(sprite);

  cache().removeSpriteFramesFromFile("x.plist");
  // With the texture cache emptied as well, the pixels compared below have to be kept alive by
  // references held outside it.
  TextureCache::shared().removeAllTextures();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(cache().spriteFrameByName(format("x_%d.png", i))) << i;
  EXPECT_TRUE(cache().spriteFrameByName("other.png"));
  EXPECT_EQ(taken->getRect().origin.x, 20.0f);
  EXPECT_EQ(taken->getTexture()->pixels(), patternPixels(64, 64));
  EXPECT_EQ(sprite->getDisplayFrame()->getName(), "x_3.png");
  EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
  // A forgotten name still yields a sprite that can be called, only without a display frame.
  EXPECT_EQ(Sprite::createWithSpriteFrameName("x_3.png")->getDisplayFrame(), nullptr);
}

struct TextureChoiceCase {
  std::string label;
  std::string plist;
  std::string metadataTexture;  // "" when the sheet names none
  std::string explicitTexture;  // "" to let the sheet decide
  std::string expectedSource;
};

class SheetTextureChoiceTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<TextureChoiceCase> {};

// The order of choice is the explicit argument, then the metadata, then the plist's own name with
// an image ending.
TEST_P(SheetTextureChoiceTest, UsesTheArgumentElseTheMetadataElseTheBaseName) {
  const auto& c = GetParam();
  // Every candidate image exists in each case, so a wrong choice loads happily and shows up as a
  // different source name, not as a failed load.
  for (const char* name : {"sheet.png", "named.png", "given.pvr.ccz", "ui/sheet.png", "ui/named.png"}) {
    const std::string file = name;
    if (file.ends_with(".pvr.ccz")) writePvrCcz(file, 64, 64, patternPixels(64, 64));
    else writePng(file, 64, 64, patternPixels(64, 64));
  }
  writeFile(c.plist, sheetPlist(frameEntry("f.png", "{{1,2},{3,4}}"), c.metadataTexture));
  // The sheet decides through the one-argument call; an empty explicitTexture is never passed on
  // as a texture name.
  ASSERT_TRUE(c.explicitTexture.empty() ? cache().addSpriteFramesWithFile(c.plist)
                                        : cache().addSpriteFramesWithFile(c.plist, c.explicitTexture));
  EXPECT_EQ(cache().spriteFrameByName("f.png")->getTexture()->getSourceName(), c.expectedSource);
}

// Names are taken relative to the plist's folder: ui/sheet.plist with named.png must give
// ui/named.png, although a named.png also lies at the root. The same holds for the base name,
// where ui/sheet.plist leads to ui/sheet.png.
INSTANTIATE_TEST_SUITE_P(
    Choices, SheetTextureChoiceTest,
    ::testing::Values(TextureChoiceCase{"Metadata", "sheet.plist", "named.png", "", "named.png"},
                      TextureChoiceCase{"BaseName", "sheet.plist", "", "", "sheet.png"},
                      TextureChoiceCase{"Explicit", "sheet.plist", "named.png", "given.pvr.ccz", "given.pvr.ccz"},
                      TextureChoiceCase{"BesideThePlist", "ui/sheet.plist", "named.png", "", "ui/named.png"},
                      TextureChoiceCase{"BaseNameBesideThePlist", "ui/sheet.plist", "", "", "ui/sheet.png"}),
    [](const auto& info) { return info.param.label; });

TEST_F(SpriteFrameCacheTest, TheTextureLoadsWithTheSearchPathsInForceWhenAdded) {
  // Two images share a name but differ in width, 32 against 16, so the width alone tells which
  // folder the texture came from.
  writePng("zh.lproj/piao.png", 32, 32, patternPixels(32, 32, 1));
  writePng("piao.png", 16, 16, patternPixels(16, 16, 2));
  writeFile("zh.lproj/piao.plist", sheetPlist(frameEntry("piao_0.png", "{{0,0},{8,8}}"), "piao.png"));

  const auto saved = FileUtils::shared().getSearchPaths();
  FileUtils::shared().setSearchPaths({"zh.lproj/"});
  ASSERT_TRUE(cache().addSpriteFramesWithFile("piao.plist"));
  // The paths are put back before the frame is looked up. A texture loaded only at lookup would
  // resolve to the root piao.png and be 16 wide, not 32.
  FileUtils::shared().setSearchPaths(saved);

  EXPECT_EQ(cache().spriteFrameByName("piao_0.png")->getTexture()->getPixelsWide(), 32);
  // Removal takes the name as it was given when adding, and works although the search path that
  // found the plist is no longer set.
  cache().removeSpriteFramesFromFile("piao.plist");
  EXPECT_FALSE(cache().spriteFrameByName("piao_0.png"));
}

TEST_F(SpriteFrameCacheTest, RotationTrimOffsetAndOriginalSizeAreKept) {
  writePng("t.png", 64, 64, patternPixels(64, 64));
  // The second entry has only a frame key. Its missing keys fall back to not rotated and to an
  // original size equal to the frame's own, here 5 wide.
  writeFile("t.plist", sheetPlist(frameEntry("turned.png", "{{4,6},{20,10}}", true, "{-1.5,2}", "{24,14}") +
                                      "<key>bare.png</key><dict><key>frame</key><string>{{0,0},{5,5}}</string></dict>",
                                  "t.png"));
  ASSERT_TRUE(cache().addSpriteFramesWithFile("t.plist"));
  const auto turned = cache().spriteFrameByName("turned.png");
  EXPECT_TRUE(turned->isRotated());
  // Width and height stay as written in the sheet, 20 by 10, even for a rotated frame; they are
  // not swapped on reading.
  EXPECT_EQ(turned->getRect().size.width, 20);
  EXPECT_EQ(turned->getRect().size.height, 10);
  EXPECT_EQ(turned->getOffset().x, -1.5f);
  EXPECT_EQ(turned->getOffset().y, 2.0f);
  EXPECT_EQ(turned->getOriginalSize().width, 24);
  const auto bare = cache().spriteFrameByName("bare.png");
  EXPECT_FALSE(bare->isRotated());
  EXPECT_EQ(bare->getOriginalSize().width, 5);
}

// Pieces are separated by spaces, each with six comma-separated numbers: x, y, width and height in
// the texture, then x and y inside the frame. So 7,1,4,4,4,0 takes the 4 by 4 square at (7,1) and
// places it at (4,0).
std::string piecedEntry(const std::string& name, const std::string& pieces) {
  return format(
      "<key>%s</key><dict><key>frame</key><string>{{0,0},{8,4}}</string><key>offset</key><string>{1,0}</string>"
      "<key>sourceSize</key><string>{12,6}</string><key>pieces</key><string>%s</string></dict>\n",
      name.c_str(), pieces.c_str());
}

TEST_F(SpriteFrameCacheTest, AFrameMadeOfPiecesKeepsThemInOrder) {
  writePng("p.png", 16, 16, patternPixels(16, 16));
  writeFile("p.plist", sheetPlist(piecedEntry("p.png", "1,1,4,4,0,0 7,1,4,4,4,0"), "p.png"));
  ASSERT_TRUE(cache().addSpriteFramesWithFile("p.plist"));
  const auto frame = cache().spriteFrameByName("p.png");
  // Must hold before index 1 is read below.
  ASSERT_EQ(frame->getPieces().size(), 2u);
  EXPECT_EQ(frame->getPieces()[1].rect.origin.x, 7);
  EXPECT_EQ(frame->getPieces()[1].rect.size.width, 4);
  EXPECT_EQ(frame->getPieces()[1].at.x, 4);
  // The frame's size still comes from its frame key, 8, and the original size from sourceSize, 12;
  // neither is worked out from the pieces.
  EXPECT_EQ(frame->getRect().size.width, 8);
  EXPECT_EQ(frame->getOriginalSize().width, 12);
}

struct BadSheetCase {
  std::string label;
  std::string text;
};

class BadSheetTest : public SpriteFrameCacheTest, public ::testing::WithParamInterface<BadSheetCase> {};

TEST_P(BadSheetTest, IsRefusedWithALogLineAndAddsNothing) {
  // The image is present, so a case naming bad.png can only fail because of the sheet's contents.
  writePng("bad.png", 8, 8, patternPixels(8, 8));
  writeFile("bad.plist", GetParam().text);
  EXPECT_FALSE(cache().addSpriteFramesWithFile("bad.plist"));
  // Each case that has an entry calls it f.png, so a frame left over from a half-read sheet would
  // be found here.
  EXPECT_FALSE(cache().spriteFrameByName("f.png"));
  EXPECT_TRUE(logged("bad.plist"));
}

// Each sheet breaks one rule: a rectangle needs four numbers, 1e300 is beyond the range of a
// float, and a piece needs six numbers, a size above zero and no negative position. An empty
// pieces string is refused, while leaving the key out is allowed. A texture that is absent, or
// reached through a parent folder, refuses the sheet too.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheetTest,
    ::testing::Values(BadSheetCase{"NotXml", "frames: nope"},
                      BadSheetCase{"NoFrames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
                      BadSheetCase{"ShortRect", sheetPlist(frameEntry("f.png", "{{1,2},{3}}"), "bad.png")},
                      BadSheetCase{"TextRect", sheetPlist(frameEntry("f.png", "{{a,b},{c,d}}"), "bad.png")},
                      BadSheetCase{"NegativeSize", sheetPlist(frameEntry("f.png", "{{0,0},{-3,4}}"), "bad.png")},
                      BadSheetCase{"HugeNumber", sheetPlist(frameEntry("f.png", "{{1e300,0},{3,4}}"), "bad.png")},
                      BadSheetCase{"BadOffset", sheetPlist(frameEntry("f.png", "{{0,0},{3,4}}", false, "{x}"), "bad.png")},
                      BadSheetCase{"ShortPiece", sheetPlist(piecedEntry("f.png", "1,1,4,4,0"), "bad.png")},
                      BadSheetCase{"EmptyPiece", sheetPlist(piecedEntry("f.png", "1,1,0,4,0,0"), "bad.png")},
                      BadSheetCase{"NegativePiece", sheetPlist(piecedEntry("f.png", "1,1,4,4,-2,0"), "bad.png")},
                      BadSheetCase{"NoPieces", sheetPlist(piecedEntry("f.png", ""), "bad.png")},
                      BadSheetCase{"TextureMissing", sheetPlist(frameEntry("f.png", "{{0,0},{3,4}}"), "absent.png")},
                      BadSheetCase{"TextureEscapes",
                                   sheetPlist(frameEntry("f.png", "{{0,0},{3,4}}"), "../bad.png")}),
    [](const auto& info) { return info.param.label; });

TEST_F(SpriteFrameCacheTest, MissingSheetFileIsReported) {
  EXPECT_FALSE(cache().addSpriteFramesWithFile("absent.plist"));
  EXPECT_TRUE(logged("absent.plist"));
}

}  // namespace
}  // namespace engine::testing
