/*
 * Parses an SVG held in memory, sizes an Image from the document's own width and height, and has
 * librsvg draw into it through cairo. Failures to parse, measure or draw all leave as a BakeError
 * that starts with `where`. The handle, surface and context are owned by smart pointers or the
 * image, so a throw releases them.
 */
#include "tools/bake/SvgRender.h"

#include "tools/bake/BakeError.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {

namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

// Takes ownership of the error: its text is copied before g_error_free releases it.
std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

}  // namespace

Image renderSvg(const std::string& svgText, const std::string& where) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, HandleDeleter> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error));
  if (!handle) throw BakeError(where + ": " + takeMessage(error));
  gdouble w = 0, h = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h))
    throw BakeError(where + ": the <svg> element needs a width and a height");
  // Rounds to whole pixels: 99.6 becomes 100, while 0.4 becomes 0 and is rejected below.
  int width = static_cast<int>(std::lround(w)), height = static_cast<int>(std::lround(h));
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
    throw BakeError(where + ": size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is out of range");
  Image image(width, height);
  auto surface = image.surface();
  ContextPtr cr(cairo_create(surface.get()));
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error))
    throw BakeError(where + ": " + takeMessage(error));
  // Cairo may hold drawing back, so it is flushed before the pixels are read through the image.
  cairo_surface_flush(surface.get());
  return image;
}

}  // namespace bake
