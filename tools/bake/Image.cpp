/*
 * Holds the pixel operations of Image and its exchange with cairo. Loading goes from PNG to a
 * cairo surface to a tightly packed copy; saving wraps a copy of the pixels in a surface again. In
 * between, crop and blit move whole rows of premultiplied words without any blending.
 */
#include "tools/bake/Image.h"

#include "tools/bake/BakeError.h"

#include <algorithm>
#include <filesystem>

namespace bake {

// Pixels start as zero, which is fully transparent. The cast comes before the multiplication so
// the product is computed in size_t.
Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0u) {}

// The surface borrows the pixel buffer, so replacing or resizing the vector while it is in use
// would leave cairo with a stale pointer.
SurfacePtr Image::surface() {
  return SurfacePtr(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels_.data()), CAIRO_FORMAT_ARGB32, width_, height_,
      width_ * 4));
}

PixelRect Image::opaqueBounds() const {
  // The bounds start inverted, so the first visible pixel sets all four, and maxX stays -1 if
  // there is none. Pixels at (2,1) and (4,1) give x 2, y 1, width 3, height 1.
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y) >> 24) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return {};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Image Image::crop(const PixelRect& r) const {
  if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.x + r.width > width_ || r.y + r.height > height_)
    throw BakeError("a rectangle reaches outside its " + std::to_string(width_) + "x" + std::to_string(height_) +
                    " image");
  Image out(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(r.y + y) * width_ + r.x], r.width,
                &out.pixels_[static_cast<size_t>(y) * r.width]);
  return out;
}

// Copies rows without clipping, so `src` must fit inside this image at (x, y). It overwrites what
// was there, transparent pixels included.
void Image::blit(const Image& src, int x, int y) {
  for (int row = 0; row < src.height_; ++row)
    std::copy_n(&src.pixels_[static_cast<size_t>(row) * src.width_], src.width_,
                &pixels_[static_cast<size_t>(y + row) * width_ + x]);
}

std::vector<uint8_t> Image::premultipliedRgba() const {
  std::vector<uint8_t> out(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    uint32_t p = pixels_[i];
    out[i * 4 + 0] = static_cast<uint8_t>(p >> 16);
    out[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
    out[i * 4 + 2] = static_cast<uint8_t>(p);
    out[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
  }
  return out;
}

Image Image::fromSurface(cairo_surface_t* surface) {
  // Cairo may still hold pending drawing; flushing makes the pixel memory current before it is
  // read directly.
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24)
    throw BakeError("unsupported surface format");
  // The top byte of an RGB24 word is undefined in cairo, so alpha is forced to 255 for that
  // format.
  bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  Image out(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo may pad its rows, so the source advances by stride while the copy stays packed.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < out.height_; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < out.width_; ++x) out.at(x, y) = opaque ? (row[x] | 0xff000000u) : row[x];
  }
  return out;
}

Image Image::loadPng(const std::string& path) {
  SurfacePtr s(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
    throw BakeError(path + ": not a readable PNG");
  return fromSurface(s.get());
}

void Image::savePng(const std::string& path) const {
  // surface() needs writable pixels and this method is const. The copy is declared before the
  // surface, so it is destroyed after it.
  auto copy = *this;
  auto s = copy.surface();
  // Written beside the target and renamed, so a reader never sees half a file.
  std::string temp = path + ".part";
  if (cairo_surface_write_to_png(s.get(), temp.c_str()) != CAIRO_STATUS_SUCCESS)
    throw BakeError(path + ": cannot write PNG");
  std::filesystem::rename(temp, path);
}

}  // namespace bake
