#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
  const std::string path = FileUtils::shared().fullPathForFilename(name);
  if (auto it = byPath_.find(path); !path.empty() && it != byPath_.end()) return it->second;
  // Image decoding arrives with the io work; until then nothing loads.
  log("texture \"%s\" could not be loaded", name.c_str());
  return nullptr;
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
