// Turns image file bytes into RGBA8 pixels: ".pvr.ccz" through our own reader
// (premultiplied alpha), anything else (PNG, JPEG) through SDL_image with
// straight alpha. Needs no SDL video.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/io/DecodedImage.h"

namespace engine {

// Chooses the decoder by the name's ending; the name also labels errors.
DecodedImage decodeImage(std::span<const uint8_t> bytes, const std::string& name);
DecodedImage decodeWithSdlImage(std::span<const uint8_t> bytes, const std::string& sourceName);

}  // namespace engine
