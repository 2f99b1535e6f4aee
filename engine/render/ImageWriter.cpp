/*
 * Wraps the caller's pixels in an SDL surface and hands it to an SDL_image encoder. writePng and
 * writeJpeg differ only in the save call they pass to writeWith, which does the checks, logging
 * and cleanup for both.
 */
#include "engine/render/ImageWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

template <class Save>
bool writeWith(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, Save save) {
  // Four bytes per pixel with no row padding: 2 by 3 needs exactly 24. Widening before the
  // multiplication keeps large sizes from overflowing int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log("cannot write \"%s\": no pixels", path.c_str());
    return false;
  }
  // SDL only reads from the surface, the cast does not let it write.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log("cannot write \"%s\": %s", path.c_str(), SDL_GetError());
    return false;
  }
  const bool ok = save(surface) == 0;
  if (!ok) log("cannot write \"%s\": %s", path.c_str(), IMG_GetError());
  // Frees only the surface; the pixels were borrowed and still belong to `rgba`.
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  return writeWith(path, width, height, rgba, [&](SDL_Surface* s) { return IMG_SavePNG(s, path.c_str()); });
}

bool writeJpeg(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, int quality) {
  return writeWith(path, width, height, rgba,
                   [&](SDL_Surface* s) { return IMG_SaveJPG(s, path.c_str(), quality); });
}

}  // namespace engine
