/*
 * Gives each file test an asset root of its own and fills it on request. SetUp points the shared
 * FileUtils at the folder and empties the shared caches, and TearDown clears them again, so
 * nothing loaded by one test is found by the next. The write helpers create parent folders as
 * needed, and logged() searches the captured lines.
 */
#include "AssetFolder.h"

#include <SDL_image.h>
#include <stdlib.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PvrCcz.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillop-test-XXXXXX").string();
  // mkdtemp fills in the X's in place and returns a pointer into the pattern, hence the writable
  // string that is then copied into path_.
  path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ec);
}

std::vector<uint8_t> patternPixels(int width, int height, uint8_t seed) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Wraps modulo 256. With seed 0 the first pixel is 0, 37, 74, 111 and the second starts at 148 +
  // 1 = 149.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + seed * 11 + i / 4);
  return rgba;
}

void AssetFolderTest::SetUp() {
  setLogSink([this](const std::string& line) { logLines.push_back(line); });
  FileUtils::shared().reset();
  // Has to follow reset(), which takes the root from the environment again.
  FileUtils::shared().setAssetRoot(assets.slashed());
  TextureCache::shared().removeAllTextures();
  SpriteFrameCache::shared().removeAllSpriteFrames();
}

void AssetFolderTest::TearDown() {
  SpriteFrameCache::shared().removeAllSpriteFrames();
  TextureCache::shared().removeAllTextures();
  FileUtils::shared().reset();
  // The sink captures this fixture, so it must be gone before the fixture is destroyed.
  setLogSink({});
}

void AssetFolderTest::writeFile(const std::string& name, const std::string& bytes) const {
  const auto path = assets.path() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void AssetFolderTest::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
  writeFile(name, std::string(bytes.begin(), bytes.end()));
}

void AssetFolderTest::writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const {
  std::filesystem::create_directories((assets.path() / name).parent_path());
  // The surface borrows the caller's pixels, so rgba must hold width * height * 4 bytes and
  // outlive it; freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  EXPECT_EQ(IMG_SavePNG(surface, (assets.path() / name).c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

void AssetFolderTest::writePvrCcz(const std::string& name, int width, int height,
                                  const std::vector<uint8_t>& rgba) const {
  writeFile(name, encodePvrCcz(width, height, rgba));
}

bool AssetFolderTest::logged(const std::string& fragment) const {
  for (const auto& line : logLines) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine::testing
