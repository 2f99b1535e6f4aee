// The picture size a PNG or JPEG header claims, read before any decoding so
// that a small file claiming a huge picture is refused before a decoder
// allocates for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/io/PvrCcz.h"

namespace engine {

// The largest side any picture may have, as for .pvr.ccz textures.
inline constexpr int kMaxImageSide = kMaxPvrSide;

struct ClaimedSize {
  uint32_t width;
  uint32_t height;
};

// The size in a PNG's IHDR or a JPEG's first frame header; none when the
// bytes are neither (the decoder then says what they are).
std::optional<ClaimedSize> claimedImageSize(std::span<const uint8_t> bytes);

}  // namespace engine
