/*
 * Reads the claimed width and height straight from the header bytes, trying PNG first and then
 * JPEG. Both readers check the length before each read, because the shared number reader does no
 * bounds check. The sizes come back as claimed, so comparing them with a limit is left to the
 * caller.
 */
#include "engine/io/ImageHeaderSize.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// The bytes 01 02 with width 2 give 1 * 256 + 2 = 258.
uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

std::optional<ClaimedSize> pngSize(std::span<const uint8_t> bytes) {
  constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) return std::nullopt;
  return ClaimedSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool isFrameHeader(uint8_t marker) {
  // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<ClaimedSize> jpegSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
  for (size_t at = 2; at + 4 <= bytes.size();) {
    if (bytes[at] != 0xff) return std::nullopt;
    const uint8_t marker = bytes[at + 1];
    // A marker may be preceded by extra 0xff fill bytes, so step one byte and look again.
    if (marker == 0xff) {
      ++at;
      continue;
    }
    const uint32_t length = bigEndian(bytes, at + 2, 2);
    // Frame header: length, precision, height, width.
    if (isFrameHeader(marker)) {
      if (at + 9 > bytes.size()) return std::nullopt;
      // JPEG stores the height before the width, hence the later offset comes first here.
      return ClaimedSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16 puts
    // the next marker at 20.
    at += 2 + length;
  }
  return std::nullopt;
}
}  // namespace

std::optional<ClaimedSize> claimedImageSize(std::span<const uint8_t> bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

}  // namespace engine
