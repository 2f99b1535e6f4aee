// A decoded image in memory: RGBA8 pixels, top row first, `width * height * 4`
// bytes, with the alpha convention it was stored in. Decoders leave an error
// naming the source instead of pixels when they cannot read the bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool premultiplied = false;
  std::string error;
  bool ok() const { return error.empty(); }
};

}  // namespace engine
