#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecoding.h"

namespace engine {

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

  std::vector<uint8_t> bytes;
  if (!FileUtils::readFileAtPath(path, bytes)) {
    log("texture \"%s\" could not be read", path.c_str());
    return nullptr;
  }
  DecodedImage image = decodeImage(bytes, name);
  if (!image.ok()) {
    log("texture %s", image.error.c_str());
    return nullptr;
  }
  auto texture = Texture::createWithPixels(image.width, image.height, std::move(image.rgba), image.premultiplied);
  texture->setSourceName(name);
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
