/*
 * Finds an image's dimensions without decoding its pixels, choosing the format by the name's
 * ending and then checking the signature in the bytes. PNG stores its size uncompressed and
 * big-endian, while the PVR header must first be inflated and is little-endian. Both routes end in
 * the same range check, which also attaches the alpha convention.
 */
#include "engine/io/ImageSize.h"

#include <zlib.h>

#include <array>
#include <cstring>

#include "engine/io/PvrCcz.h"

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kPngWidthAt = 16;  // the IHDR chunk's width, then its height
constexpr size_t kCczHeader = 16;
constexpr size_t kPvrSizeFields = 32;  // the PVR header up to and with the width
constexpr size_t kPvrHeightAt = 24;
constexpr size_t kPvrWidthAt = 28;

uint32_t bigEndian32(const uint8_t* p) {
  // Each byte is widened before the shift, since a byte of 0x80 or more shifted by 24 would
  // overflow a signed int.
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint32_t littleEndian32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Checked while still unsigned, so a huge value is rejected before the casts to int could make it
// negative.
std::optional<ImageSize> sized(uint32_t width, uint32_t height, bool premultiplied) {
  const auto fits = [](uint32_t side) { return side > 0 && side <= static_cast<uint32_t>(kMaxPvrSide); };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height), premultiplied};
}

std::optional<ImageSize> pngSize(std::span<const uint8_t> bytes) {
  if (bytes.size() < kPngWidthAt + 8 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  return sized(bigEndian32(bytes.data() + kPngWidthAt), bigEndian32(bytes.data() + kPngWidthAt + 4), false);
}

// Inflates only the start of the PVR data, as far as its size fields.
std::optional<ImageSize> pvrCczSize(std::span<const uint8_t> bytes) {
  if (bytes.size() <= kCczHeader || std::memcmp(bytes.data(), "CCZ!", 4) != 0) return std::nullopt;
  std::array<uint8_t, kPvrSizeFields> header{};
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = const_cast<Bytef*>(bytes.data() + kCczHeader);
  z.avail_in = static_cast<uInt>(bytes.size() - kCczHeader);
  z.next_out = header.data();
  z.avail_out = static_cast<uInt>(header.size());
  // Ends when the 32 bytes are filled or zlib reports anything but Z_OK, so truncated input cannot
  // loop forever.
  int status = Z_OK;
  while (z.avail_out > 0 && status == Z_OK) status = inflate(&z, Z_NO_FLUSH);
  // Judged by the output, not the status: a stream that ends exactly at 32 bytes reports
  // Z_STREAM_END yet holds both fields.
  const bool complete = z.avail_out == 0;
  inflateEnd(&z);
  if (!complete) return std::nullopt;
  return sized(littleEndian32(header.data() + kPvrWidthAt), littleEndian32(header.data() + kPvrHeightAt), true);
}

}  // namespace

std::optional<ImageSize> readImageSize(std::span<const uint8_t> bytes, const std::string& name) {
  if (name.ends_with(".pvr.ccz")) return pvrCczSize(bytes);
  if (name.ends_with(".png")) return pngSize(bytes);
  return std::nullopt;
}

}  // namespace engine
