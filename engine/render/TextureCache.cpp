/*
 * Maps resolved file paths to shared textures and decides when a file is decoded. addImage looks
 * in the cache first, then for a decode begun by prefetch, and otherwise reads the file: if its
 * header gives a size, the texture is cached undecoded with a source that decodes later, else it
 * is decoded at once. Finished prefetches also enter through adoptPrefetched, which the director
 * calls before it draws a frame. Failed loads are not cached, so a later request tries again.
 */
#include "engine/render/TextureCache.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecodeQueue.h"
#include "engine/io/ImageDecoding.h"
#include "engine/io/ImageSize.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// The file decoded again; no pixels (and a log line) when it no longer decodes.
Texture::PixelSource fileSource(const std::string& path, const std::string& name) {
  // Path and name are captured by value because the texture keeps this function long after the
  // call that made it. The resolved path also means later changes to the search paths do not
  // matter.
  return [path, name] {
    DecodedImage image = decodeImageFile(path, name);
    if (!image.ok()) log("texture %s", image.error.c_str());
    return std::move(image.rgba);
  };
}
}  // namespace

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
  const std::string path = FileUtils::shared().fullPathForFilename(name);
  if (path.empty()) {
    log("texture \"%s\" not found", name.c_str());
    return nullptr;
  }
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  auto ahead = prefetched_.find(path);
  if (ahead == prefetched_.end()) return load(path, name);
  // Blocks until the decode is done. A future gives its result only once, so the entry is erased
  // right after, whether or not the image is good.
  DecodedImage image = ahead->second.image.get();
  prefetched_.erase(ahead);
  return adopt(path, name, std::move(image));
}

RefPtr<Texture> TextureCache::load(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!FileUtils::readFileAtPath(path, bytes)) {
    log("texture \"%s\" could not be read", path.c_str());
    return nullptr;
  }
  const std::optional<ImageSize> size = readImageSize(bytes, name);
  if (!size) return adopt(path, name, decodeImage(bytes, name));
  // The size is all a scene needs until the texture is drawn, and a picture
  // that is never shown is never decoded.
  auto texture = Texture::createWithSource(size->width, size->height, size->premultiplied, fileSource(path, name));
  texture->setSourceName(name);
  byPath_.emplace(path, texture);
  return texture;
}

RefPtr<Texture> TextureCache::adopt(const std::string& path, const std::string& name, DecodedImage image) {
  if (!image.ok()) {
    log("texture %s", image.error.c_str());
    return nullptr;
  }
  auto texture = Texture::createWithPixels(image.width, image.height, std::move(image.rgba), image.premultiplied);
  texture->setSourceName(name);
  // Once uploaded, the file is where the pixels come from again.
  texture->setPixelSource(fileSource(path, name));
  byPath_.emplace(path, texture);
  if (Renderer* renderer = Director::shared().getRenderer()) renderer->prepare(*texture);
  return texture;
}

void TextureCache::adoptPrefetched() {
  for (auto it = prefetched_.begin(); it != prefetched_.end();) {
    Prefetch& ahead = it->second;
    // A zero wait only polls, so an unfinished decode is left for a later frame instead of holding
    // this one up.
    if (ahead.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    DecodedImage image = ahead.image.get();
    // A damaged file is decoded again when asked for, and says so then.
    if (image.ok()) adopt(it->first, ahead.name, std::move(image));
    // Erased only after adopt, which is still reading the path from this entry's key. Erasing
    // returns the next entry, so the loop does not advance here itself.
    it = prefetched_.erase(it);
  }
}

void TextureCache::prefetch(const std::string& name) {
  const Renderer* renderer = Director::shared().getRenderer();
  // With no renderer attached this does nothing, and addImage loads the file in the ordinary way.
  if (!renderer || !renderer->uploadsTextures()) return;
  const std::string path = FileUtils::shared().fullPathForFilename(name);
  if (path.empty() || byPath_.contains(path) || prefetched_.contains(path)) return;
  prefetched_.emplace(path, Prefetch{name, decoder_.add(path, name)});
}

void TextureCache::forgetPrefetched() { prefetched_.clear(); }

RefPtr<Texture> TextureCache::textureForKey(const std::string& name) const {
  auto it = byPath_.find(FileUtils::shared().fullPathForFilename(name));
  return it == byPath_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
  // Searches by pointer, since the texture knows the name it was asked for but not the resolved
  // path that is the key.
  std::erase_if(byPath_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
  // The name is resolved again through the search paths in force now, so it must still lead to the
  // same file to find its entry.
  byPath_.erase(FileUtils::shared().fullPathForFilename(name));
}

void TextureCache::removeAllTextures() {
  byPath_.clear();
  prefetched_.clear();
}

void TextureCache::reloadAllTextures() {
  // The texture objects stay the same, so sprites holding them need no change; only the uploaded
  // copies go.
  for (auto& [path, texture] : byPath_) texture->dropHandle();
}

}  // namespace engine
