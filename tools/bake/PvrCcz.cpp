/*
 * Packs an image as a PVR texture inside a zlib-compressed CCZ container, and unpacks it again.
 * Encoding builds header and pixels in one buffer, then compresses that behind a 16-byte container
 * header. Decoding reverses the steps, checking the container first, then the unpacked length,
 * then the PVR fields, and accepts just the one pixel format that the encoder writes.
 */
#include "tools/bake/PvrCcz.h"

#include "tools/bake/BakeError.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace bake {

namespace {

constexpr uint32_t kPvrVersion = 0x03525650;
constexpr uint32_t kPremultipliedFlag = 0x02;
constexpr std::array<uint8_t, 8> kRgba8888 = {'r', 'g', 'b', 'a', 8, 8, 8, 8};
constexpr size_t kContainerHeader = 16;
constexpr size_t kPvrHeader = 52;

// The container's numbers are big-endian and the PVR header's are little-endian, so each has its
// own pair of helpers. Here 0x01020304 is stored as 1, 2, 3, 4; putLittle32 stores it as 4, 3, 2,
// 1.
void putBig32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void putLittle32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t big32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t little32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

std::vector<uint8_t> encodePvrCcz(const Image& image) {
  // The header starts zeroed, so fields not set below stay 0, among them the metadata size at
  // offset 48 that the decoder reads.
  std::vector<uint8_t> pvr(kPvrHeader);
  putLittle32(pvr, 0, kPvrVersion);
  putLittle32(pvr, 4, kPremultipliedFlag);
  std::memcpy(&pvr[8], kRgba8888.data(), kRgba8888.size());
  putLittle32(pvr, 24, static_cast<uint32_t>(image.height()));
  putLittle32(pvr, 28, static_cast<uint32_t>(image.width()));
  // Depth, surface count, face count and mip level count: a single flat picture.
  for (size_t at : {32u, 36u, 40u, 44u}) putLittle32(pvr, at, 1);
  auto pixels = image.premultipliedRgba();
  pvr.insert(pvr.end(), pixels.begin(), pixels.end());

  // Goes in as the capacity of the output and comes back from compress2 as the size really used,
  // which the resize below relies on.
  uLongf packedSize = compressBound(pvr.size());
  std::vector<uint8_t> out(kContainerHeader + packedSize);
  if (compress2(&out[kContainerHeader], &packedSize, pvr.data(), pvr.size(), 9) != Z_OK)
    throw BakeError("zlib failed to compress a texture");
  out.resize(kContainerHeader + packedSize);
  std::memcpy(out.data(), "CCZ!", 4);
  // Compression type 0 and version 2, both big-endian 16-bit values, are what decodePvrCcz
  // requires.
  out[4] = 0;
  out[5] = 0;
  out[6] = 0;
  out[7] = 2;
  putBig32(out, 8, 0);
  // The unpacked size, header included: a 2x1 image gives 52 + 8 = 60.
  putBig32(out, 12, static_cast<uint32_t>(pvr.size()));
  return out;
}

Image decodePvrCcz(const std::vector<uint8_t>& bytes, const std::string& where) {
  if (bytes.size() < kContainerHeader || std::memcmp(bytes.data(), "CCZ!", 4) != 0)
    throw BakeError(where + ": no CCZ! header");
  if (bytes[4] != 0 || bytes[5] != 0) throw BakeError(where + ": compression is not zlib");
  if (bytes[6] != 0 || bytes[7] != 2) throw BakeError(where + ": container version is not 2");
  uLongf length = big32(&bytes[12]);
  // Checked before the allocation, so a damaged header cannot ask for more than 256 MiB. The lower
  // limit guarantees that the header reads below stay inside the buffer.
  if (length < kPvrHeader || length > (1u << 28)) throw BakeError(where + ": bad length");
  std::vector<uint8_t> pvr(length);
  // uncompress replaces this capacity with the number of bytes it produced, so a stream that ends
  // early shows up as a mismatch.
  uLongf got = length;
  if (uncompress(pvr.data(), &got, &bytes[kContainerHeader], bytes.size() - kContainerHeader) !=
          Z_OK ||
      got != length)
    throw BakeError(where + ": zlib data is damaged or shorter than the header says");
  if (little32(&pvr[0]) != kPvrVersion) throw BakeError(where + ": not PVR v3 data");
  if ((little32(&pvr[4]) & kPremultipliedFlag) == 0)
    throw BakeError(where + ": alpha is not flagged premultiplied");
  if (std::memcmp(&pvr[8], kRgba8888.data(), kRgba8888.size()) != 0)
    throw BakeError(where + ": pixel format is not RGBA8888");
  uint32_t height = little32(&pvr[24]), width = little32(&pvr[28]), meta = little32(&pvr[48]);
  uint64_t need = uint64_t(kPvrHeader) + meta + uint64_t(width) * height * 4;
  if (width == 0 || height == 0 || need != length)
    throw BakeError(where + ": pixel data does not match " + std::to_string(width) + "x" +
                    std::to_string(height));
  Image image(static_cast<int>(width), static_cast<int>(height));
  // Pixels begin after any metadata block. The loop rebuilds ARGB words from RGBA bytes, the
  // reverse of premultipliedRgba.
  const uint8_t* p = &pvr[kPvrHeader + meta];
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x, p += 4)
      image.at(x, y) = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  return image;
}

}  // namespace bake
