// The game's compressed texture container: a big-endian "CCZ!" header, then a
// zlib stream of PVR v3 data holding RGBA8888 pixels with premultiplied alpha
// (docs/formats.md). The reader refuses anything else with an error naming
// the source; the writer produces exactly what the reader accepts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/io/DecodedImage.h"

namespace engine {

// Largest side the reader accepts, in pixels; guards against absurd headers.
inline constexpr int kMaxPvrSide = 8192;

DecodedImage decodePvrCcz(std::span<const uint8_t> bytes, const std::string& sourceName);
// `rgba` must already be premultiplied, top row first, width * height * 4 bytes.
std::vector<uint8_t> encodePvrCcz(int width, int height, std::span<const uint8_t> rgba);

}  // namespace engine
