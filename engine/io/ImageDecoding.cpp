/*
 * Picks a decoder by the name's ending and returns either pixels or an error labelled with the
 * name. The SDL_image route first checks the size claimed in the header, then loads the picture,
 * converts it to one pixel format and copies it into a tightly packed buffer. Each early return
 * leaves the pixels empty and the error set.
 */
#include "engine/io/ImageDecoding.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/base/Format.h"
#include "engine/io/ImageHeaderSize.h"
#include "engine/io/PvrCcz.h"

namespace engine {

DecodedImage decodeImage(std::span<const uint8_t> bytes, const std::string& name) {
  constexpr std::string_view kPvrCcz = ".pvr.ccz";
  if (name.ends_with(kPvrCcz)) return decodePvrCcz(bytes, name);
  return decodeWithSdlImage(bytes, name);
}

DecodedImage decodeWithSdlImage(std::span<const uint8_t> bytes, const std::string& sourceName) {
  DecodedImage image;
  if (const auto claimed = claimedImageSize(bytes);
      claimed && (claimed->width > kMaxImageSide || claimed->height > kMaxImageSide)) {
    image.error = sourceName + ": " + format("size %ux%u is larger than the limit of %d pixels a side", claimed->width,
                                             claimed->height, kMaxImageSide);
    return image;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The stream reads the caller's bytes in place, and the 1 makes SDL_image close it whether or
  // not loading succeeds.
  SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!loaded) {
    image.error = sourceName + ": " + IMG_GetError();
    return image;
  }
  // RGBA32 is R, G, B, A in memory order whatever the machine's endianness.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // The conversion made a separate surface, so the loaded one is freed before the check and
  // neither path leaks it.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    image.error = sourceName + ": " + SDL_GetError();
    return image;
  }
  image.width = rgba->w;
  image.height = rgba->h;
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  image.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than the 4 bytes per pixel that a
  // packed row needs.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.rgba.data() + rowBytes * static_cast<size_t>(y),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(rgba->pitch) * y, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace engine
