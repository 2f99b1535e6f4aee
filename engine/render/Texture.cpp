/*
 * Keeps a texture's pixels in memory only while they are needed, and counts the bytes of all live
 * textures. Pixels are either given at construction or made by the source on the first call to
 * pixels(); releasePixels drops them again if a source exists. Each change to the held pixels must
 * adjust the shared counter by the same amount, or the totals drift.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<size_t> liveTexelBytes{0};
std::atomic<size_t> livePixelCopyBytes{0};

size_t texelBytes(int width, int height) {
  // Widened before multiplying, so large sizes do not overflow int; 640 x 1136 gives 2,908,160
  // bytes.
  return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
    : width_(width), height_(height), pixels_(std::move(rgba)), premultiplied_(premultiplied) {
  liveTexelBytes += texelBytes(width_, height_);
  livePixelCopyBytes += pixels_.size();
}

Texture::~Texture() {
  liveTexelBytes -= texelBytes(width_, height_);
  livePixelCopyBytes -= pixels_.size();
}

RefPtr<Texture> Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                          bool premultiplied) {
  return makeRef<Texture>(width, height, std::move(rgba), premultiplied);
}

RefPtr<Texture> Texture::createWithSource(int width, int height, bool premultiplied, PixelSource source) {
  auto texture = makeRef<Texture>(width, height, std::vector<uint8_t>(), premultiplied);
  texture->source_ = std::move(source);
  texture->pixelsHeld_ = false;
  return texture;
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (!pixelsHeld_) {
    if (source_) pixels_ = source_();
    // Set even when the source returned nothing, so a failing source is not run again on each
    // call.
    pixelsHeld_ = true;
    livePixelCopyBytes += pixels_.size();
  }
  return pixels_;
}

void Texture::releasePixels() const {
  if (!source_ || !pixelsHeld_) return;
  livePixelCopyBytes -= pixels_.size();
  // Assigning a new vector gives the memory back, where clear() would keep the capacity.
  pixels_ = std::vector<uint8_t>();
  pixelsHeld_ = false;
}

size_t Texture::totalTexelBytes() { return liveTexelBytes; }
size_t Texture::totalPixelCopyBytes() { return livePixelCopyBytes; }

}  // namespace engine
