// A raster in cairo's native layout: premultiplied ARGB32 words, rows tightly
// packed, top row first. Every drawing step of the baker works on this type.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bake {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // A cairo surface that draws straight into this image's pixels; the image
  // must outlive it.
  SurfacePtr surface();

  // The smallest rectangle holding every pixel with non-zero alpha; an empty
  // rectangle at (0,0) when the image is fully transparent.
  PixelRect opaqueBounds() const;
  // Throws BakeError when `r` reaches outside the image.
  Image crop(const PixelRect& r) const;
  void blit(const Image& src, int x, int y);

  // Premultiplied RGBA bytes, top row first (the .pvr.ccz pixel layout).
  std::vector<uint8_t> premultipliedRgba() const;

  static Image fromSurface(cairo_surface_t* surface);
  static Image loadPng(const std::string& path);
  void savePng(const std::string& path) const;

private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace bake
