// A texture: an image's size and pixels (RGBA8, top row first) and,
// once a renderer has uploaded it, that renderer's handle. Sizes are pixels,
// which are design points at content scale 1. A texture that can make its
// pixels again (from its file, or blank) lets them go once uploaded and makes
// them again only when they are asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

// What a back end keeps for an uploaded texture.
class TextureHandle {
 public:
  virtual ~TextureHandle() = default;
};

class Texture : public Ref {
 public:
  // Makes a texture's pixels (`width * height * 4` bytes) again; empty when it cannot.
  using PixelSource = std::function<std::vector<uint8_t>()>;

  // Pixels are RGBA8, top row first, `width * height * 4` bytes.
  static RefPtr<Texture> createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                          bool premultiplied);
  // A texture whose pixels are made by `source` when first asked for.
  static RefPtr<Texture> createWithSource(int width, int height, bool premultiplied, PixelSource source);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Made again from the source when they were let go.
  const std::vector<uint8_t>& pixels() const;
  // Lets the pixels go when a source can make them again (after an upload).
  void releasePixels() const;
  bool holdsPixels() const { return pixelsHeld_; }
  void setPixelSource(PixelSource source) { source_ = std::move(source); }
  bool hasPremultipliedAlpha() const { return premultiplied_; }

  // The file it came from, for dumps and reloading; empty for made textures.
  const std::string& getSourceName() const { return sourceName_; }
  void setSourceName(std::string name) { sourceName_ = std::move(name); }

  // Render-target textures come out upside down relative to image files.
  bool isFlippedVertically() const { return flippedVertically_; }
  void setFlippedVertically(bool f) { flippedVertically_ = f; }

  TextureHandle* handle() const { return handle_.get(); }
  void setHandle(std::unique_ptr<TextureHandle> h) const { handle_ = std::move(h); }
  // Drops the uploaded copy; the next draw uploads again (after context loss).
  void dropHandle() const { handle_.reset(); }

  // Decoded size (width x height x 4) of every texture alive now, and how
  // much of it is held as pixel copies in main memory; for memory figures.
  static size_t totalTexelBytes();
  static size_t totalPixelCopyBytes();

  Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

 private:
  int width_;
  int height_;
  mutable std::vector<uint8_t> pixels_;
  mutable bool pixelsHeld_ = true;
  PixelSource source_;
  bool premultiplied_;
  bool flippedVertically_ = false;
  std::string sourceName_;
  mutable std::unique_ptr<TextureHandle> handle_;
};

}  // namespace engine
