// An image's size and alpha convention read from its file's header alone,
// for textures whose pixels are decoded only when first drawn: PNG (straight
// alpha) and .pvr.ccz (premultiplied). Nothing for other formats or a header
// that is damaged or gives a side of 0 or over kMaxPvrSide.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
  bool premultiplied = false;
};

std::optional<ImageSize> readImageSize(std::span<const uint8_t> bytes, const std::string& name);

}  // namespace engine
