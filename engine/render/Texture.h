// A texture: an image's size and pixels (RGBA8, top row first) and,
// once a renderer has uploaded it, that renderer's handle. Sizes are pixels,
// which are design points at content scale 1.
#pragma once

#include <cstdint>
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
  // Pixels are RGBA8, top row first, `width * height * 4` bytes.
  static RefPtr<Texture> createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                          bool premultiplied);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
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

  Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied);

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  bool premultiplied_;
  bool flippedVertically_ = false;
  std::string sourceName_;
  mutable std::unique_ptr<TextureHandle> handle_;
};

}  // namespace engine
