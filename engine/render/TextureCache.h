// Textures by file name: adding the same resolved file again returns the same
// texture. The cache holds one reference; removing a texture drops only that,
// so sprites still showing it keep it.
#pragma once

#include <future>
#include <map>
#include <string>

#include "engine/io/DecodedImage.h"
#include "engine/io/ImageDecodeQueue.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  static TextureCache& shared();

  // Loads ".png" or ".pvr.ccz" through the search paths in force now, from
  // the file's header only (the pixels are decoded when first wanted); null
  // (and a log line) when the file is missing or its header unreadable.
  // A file decoded ahead of time comes from the decode queue (waiting for it
  // when it is not done yet). The renderer is asked to prepare new textures.
  RefPtr<Texture> addImage(const std::string& name);
  // Starts decoding a file on the decode queue's thread for a later addImage;
  // nothing for a missing file, one loaded already, or when the renderer
  // never wants pixels (they would be decoded for nothing).
  void prefetch(const std::string& name);
  // Lets go of decoded files nobody asked for.
  void forgetPrefetched();
  // Files decoded ahead that are done join the cache now (once a frame, so
  // the renderer can upload them before they show).
  void adoptPrefetched();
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
  // A PNG or .pvr.ccz texture is made from its header and decoded when first
  // drawn; other files are decoded now.
  RefPtr<Texture> load(const std::string& path, const std::string& name);
  RefPtr<Texture> adopt(const std::string& path, const std::string& name, DecodedImage image);

  struct Prefetch {
    std::string name;
    std::future<DecodedImage> image;
  };
  std::map<std::string, Prefetch> prefetched_;
  // Last, so its thread stops before the maps above go.
  ImageDecodeQueue decoder_;
};

}  // namespace engine
