#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecoding.h"

namespace engine {
namespace {
DecodedImage decodeFile(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!FileUtils::readFileAtPath(path, bytes)) {
    DecodedImage unread;
    unread.error = "\"" + path + "\" could not be read";
    return unread;
  }
  return decodeImage(bytes, name);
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

  DecodedImage image = decodeFile(path, name);
  if (!image.ok()) {
    log("texture %s", image.error.c_str());
    return nullptr;
  }
  auto texture = Texture::createWithPixels(image.width, image.height, std::move(image.rgba), image.premultiplied);
  texture->setSourceName(name);
  // Once uploaded, the file is where the pixels come from again.
  texture->setPixelSource([path, name] { return decodeFile(path, name).rgba; });
  byPath_.emplace(path, texture);
  return texture;
}

RefPtr<Texture> TextureCache::textureForKey(const std::string& name) const {
  auto it = byPath_.find(FileUtils::shared().fullPathForFilename(name));
  return it == byPath_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
  std::erase_if(byPath_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
  byPath_.erase(FileUtils::shared().fullPathForFilename(name));
}

void TextureCache::removeAllTextures() { byPath_.clear(); }

void TextureCache::reloadAllTextures() {
  for (auto& [path, texture] : byPath_) texture->dropHandle();
}

}  // namespace engine
