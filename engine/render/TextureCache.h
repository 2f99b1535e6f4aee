// Textures by file name: adding the same resolved file again returns the same
// texture. The cache holds one reference; removing a texture drops only that,
// so sprites still showing it keep it.
#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& shared();

  // Loads ".png" or ".pvr.ccz" through the search paths in force now; null
  // (and a log line) when the file is missing or unreadable.
  RefPtr<Texture> addImage(const std::string& name);
  // The cached texture the name resolves to now, without loading; else null.
  RefPtr<Texture> textureForKey(const std::string& name) const;
  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& name);
  void removeAllTextures();
  // Drops every uploaded copy so the renderer uploads again, from the files
  // (after the GL context was lost).
  void reloadAllTextures();

 private:
  std::map<std::string, RefPtr<Texture>> byPath_;
};

}  // namespace engine
