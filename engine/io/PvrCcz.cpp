/*
 * Unpacks and builds the texture container. Reading goes from the outside in: container header,
 * stated length, inflation, PVR header, then a match of the sizes, and pixels are copied out once
 * these steps have passed. The order matters, since the earlier checks keep the later reads inside
 * the buffer. Writing fills in the same fields in memory and compresses them at the end. Container
 * fields are big-endian and PVR fields little-endian, hence the two sets of byte helpers.
 */
#include "engine/io/PvrCcz.h"

#include <zlib.h>

#include <array>
#include <cstring>

#include "engine/base/Format.h"

namespace engine {
namespace {

// Magic at 0, compression at 4, version at 6 and inflated length at 12; bytes 8 to 11 are not read
// and are written as zero.
constexpr size_t kContainerHeader = 16;
constexpr size_t kPvrHeader = 52;
constexpr uint16_t kCompressionZlib = 0;
constexpr uint16_t kContainerVersion = 2;
constexpr uint32_t kPvrVersion = 0x03525650;
constexpr uint32_t kPvrPremultiplied = 0x02;
// Four channel letters in memory order, then the bits of each; compared and written as raw bytes,
// so byte order plays no part.
constexpr std::array<uint8_t, 8> kRgba8888 = {'r', 'g', 'b', 'a', 8, 8, 8, 8};

// Field offsets inside the PVR header.
enum PvrField : size_t {
  kVersion = 0,
  kFlags = 4,
  kPixelFormat = 8,
  kColourSpace = 16,
  kChannelType = 20,
  kHeight = 24,
  kWidth = 28,
  kDepth = 32,
  kSurfaces = 36,
  kFaces = 40,
  kMipMaps = 44,
  kMetadataSize = 48,
};

// Each byte is widened before its shift: as a plain int, one of 128 or more shifted by 24 would
// not fit.
uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint16_t bigEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
uint32_t littleEndian32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void putBigEndian32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void putBigEndian16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
void putLittleEndian32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Inflates exactly `expected` bytes; false when the stream is damaged, shorter
// or longer. Output grows as it arrives, so a small file claiming a huge
// length costs nothing.
bool inflateExactly(std::span<const uint8_t> in, size_t expected, std::vector<uint8_t>& out) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  out.clear();
  std::array<uint8_t, 64 * 1024> chunk;
  int status = Z_OK;
  // Still runs when exactly `expected` bytes are out, because reaching the stream's end may need
  // one more call; a surplus stops it. Truncated input ends it too: inflate returns Z_BUF_ERROR
  // once it can make no progress.
  while (status == Z_OK && out.size() <= expected) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
  }
  inflateEnd(&z);
  return status == Z_STREAM_END && out.size() == expected;
}

// Returns what is wrong, or an empty string. The caller must supply at least 52 readable bytes.
std::string checkPvrHeader(const uint8_t* h) {
  if (littleEndian32(h + kVersion) != kPvrVersion) return "not PVR version 3 data";
  if (std::memcmp(h + kPixelFormat, kRgba8888.data(), kRgba8888.size()) != 0) return "pixel format is not RGBA8888";
  if (littleEndian32(h + kColourSpace) != 0 || littleEndian32(h + kChannelType) != 0)
    return "colour space or channel type is not linear unsigned bytes";
  for (size_t field : {kDepth, kSurfaces, kFaces, kMipMaps}) {
    if (littleEndian32(h + field) != 1) return "depth, surfaces, faces and mip-maps must all be 1";
  }
  const uint32_t width = littleEndian32(h + kWidth);
  const uint32_t height = littleEndian32(h + kHeight);
  if (width == 0 || height == 0 || width > kMaxPvrSide || height > kMaxPvrSide)
    return format("size %ux%u is outside 1..%d", width, height, kMaxPvrSide);
  return {};
}

}  // namespace

DecodedImage decodePvrCcz(std::span<const uint8_t> bytes, const std::string& sourceName) {
  DecodedImage image;
  // Used before any other field of the image is set, so a failure returns an error and no pixels.
  const auto fail = [&](const std::string& what) {
    image.error = sourceName + ": " + what;
    return image;
  };
  if (bytes.size() < kContainerHeader || std::memcmp(bytes.data(), "CCZ!", 4) != 0) return fail("not a CCZ! container");
  if (bigEndian16(bytes.data() + 4) != kCompressionZlib) return fail("compression type is not zlib");
  if (bigEndian16(bytes.data() + 6) != kContainerVersion) return fail("container version is not 2");
  const uint32_t length = bigEndian32(bytes.data() + 12);
  // 52 + 8192 * 8192 * 4 + 1048576 = 269484084 bytes: the largest picture plus 1 MiB for metadata.
  constexpr size_t kMaxLength = kPvrHeader + size_t(kMaxPvrSide) * kMaxPvrSide * 4 + (1u << 20);
  if (length < kPvrHeader || length > kMaxLength) return fail(format("uncompressed length %u is impossible", length));

  std::vector<uint8_t> pvr;
  if (!inflateExactly(bytes.subspan(kContainerHeader), length, pvr))
    return fail(format("zlib data does not inflate to the stated %u bytes", length));

  if (const std::string problem = checkPvrHeader(pvr.data()); !problem.empty()) return fail(problem);
  const uint32_t width = littleEndian32(pvr.data() + kWidth);
  const uint32_t height = littleEndian32(pvr.data() + kHeight);
  const size_t metadata = littleEndian32(pvr.data() + kMetadataSize);
  const size_t pixelBytes = size_t(width) * height * 4;
  // A 2x2 picture without metadata needs 52 + 0 + 16 = 68 bytes. Metadata is held against the
  // length first, which keeps the sum from wrapping where size_t has 32 bits.
  if (metadata > length || kPvrHeader + metadata + pixelBytes != length)
    return fail("PVR length does not match its size and metadata");

  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.premultiplied = true;
  const auto pixels = pvr.begin() + static_cast<ptrdiff_t>(kPvrHeader + metadata);
  image.rgba.assign(pixels, pixels + static_cast<ptrdiff_t>(pixelBytes));
  return image;
}

std::vector<uint8_t> encodePvrCcz(int width, int height, std::span<const uint8_t> rgba) {
  // Starting from zeros leaves colour space, channel type and metadata size at 0; checkPvrHeader
  // insists on that for the first two.
  std::vector<uint8_t> pvr(kPvrHeader, 0);
  putLittleEndian32(&pvr[kVersion], kPvrVersion);
  putLittleEndian32(&pvr[kFlags], kPvrPremultiplied);
  std::memcpy(&pvr[kPixelFormat], kRgba8888.data(), kRgba8888.size());
  putLittleEndian32(&pvr[kHeight], static_cast<uint32_t>(height));
  putLittleEndian32(&pvr[kWidth], static_cast<uint32_t>(width));
  for (size_t field : {kDepth, kSurfaces, kFaces, kMipMaps}) putLittleEndian32(&pvr[field], 1);
  pvr.insert(pvr.end(), rgba.begin(), rgba.end());

  // compressBound gives the worst case, so the buffer is made that large; compress2 replaces
  // packedSize with the bytes used, and the resize cuts off the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(pvr.size()));
  std::vector<uint8_t> out(kContainerHeader + packedSize, 0);
  std::memcpy(out.data(), "CCZ!", 4);
  putBigEndian16(&out[4], kCompressionZlib);
  putBigEndian16(&out[6], kContainerVersion);
  putBigEndian32(&out[12], static_cast<uint32_t>(pvr.size()));
  compress2(out.data() + kContainerHeader, &packedSize, pvr.data(), static_cast<uLong>(pvr.size()), Z_BEST_COMPRESSION);
  out.resize(kContainerHeader + packedSize);
  return out;
}

}  // namespace engine
