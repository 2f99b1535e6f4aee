// A PNG or JPEG whose header claims a huge picture is refused before it is
// decoded, with the limit stated; pictures within the limit decode as before.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "AssetFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecoding.h"
#include "engine/io/ImageHeaderSize.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {
namespace {

// Builds image bytes whose headers claim chosen sizes and checks how decoding, header reading and
// the texture cache react to the claim. The fixture's small PNG is written to the asset folder and
// read back; it is then patched with new sizes or used as it is. The JPEG is a hand-made header
// with no picture data, enough for a reader that looks at the size first.
void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value, size_t width) {
  // The most significant byte goes first: 640 with width 2 is 0x0280, stored as 0x02 then 0x80.
  // The vector is not grown, so at + width must lie within it.
  for (size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

// A real PNG whose IHDR (with a matching checksum) claims another size.
std::vector<uint8_t> pngClaiming(const std::vector<uint8_t>& png, uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = png;
  putBigEndian(bytes, 16, width, 4);
  putBigEndian(bytes, 20, height, 4);
  // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, so it must
  // be computed after both sizes are in place.
  putBigEndian(bytes, 29, static_cast<uint32_t>(crc32(0, bytes.data() + 12, 17)), 4);
  return bytes;
}

// The start of a baseline JPEG: SOI, an APP0 segment, then the frame header.
std::vector<uint8_t> jpegClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff, 0xc0, 0x00, 0x11, 0x08,
                                0,    0,    0,    0,    0x03, 1,    0x22, 0,    2,    0x11, 1,    3,    0x11, 1};
  // A JPEG frame header holds the height before the width, two bytes for either, so claims above
  // 65535 do not fit.
  putBigEndian(bytes, 13, height, 2);
  putBigEndian(bytes, 15, width, 2);
  return bytes;
}

class ImageSizeLimitTest : public AssetFolderTest {
 protected:
  std::vector<uint8_t> smallPng() {
    writePng("small.png", 2, 2, patternPixels(2, 2));
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FileUtils::readFileAtPath((assets.path() / "small.png").string(), bytes));
    return bytes;
  }
};

TEST_F(ImageSizeLimitTest, HeadersClaimingMoreThanTheLimitAreRefusedWithTheLimitStated) {
  const std::vector<uint8_t> png = smallPng();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // One side is too large in the first two cases, both in the last two. The 8193 is a single pixel
  // past the limit.
  const Case cases[] = {{"wide.png", pngClaiming(png, 100000, 2)},
                        {"tall.png", pngClaiming(png, 2, 8193)},
                        {"huge.png", pngClaiming(png, 0x7fffffff, 0x7fffffff)},
                        {"huge.jpg", jpegClaiming(60000, 60000)}};
  for (const Case& c : cases) {
    const DecodedImage image = decodeImage(c.bytes, c.name);
    EXPECT_TRUE(image.rgba.empty()) << c.name;
    EXPECT_NE(image.error.find("limit of 8192 pixels"), std::string::npos) << c.name << ": " << image.error;
  }
}

TEST_F(ImageSizeLimitTest, TheHeaderSizeIsReadFromPngAndJpeg) {
  const auto png = claimedImageSize(smallPng());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 2u);
  EXPECT_EQ(png->height, 2u);
  const auto jpeg = claimedImageSize(jpegClaiming(640, 1136));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 640u);
  EXPECT_EQ(jpeg->height, 1136u);
  // A format other than PNG or JPEG gives no size at all, rather than a zero size.
  EXPECT_FALSE(claimedImageSize(std::vector<uint8_t>{'G', 'I', 'F', '8'}));
}

TEST_F(ImageSizeLimitTest, PicturesWithinTheLimitStillDecode) {
  const DecodedImage image = decodeImage(smallPng(), "small.png");
  EXPECT_EQ(image.error, "");
  EXPECT_EQ(image.width, 2);
}

TEST_F(ImageSizeLimitTest, TheTextureCacheGivesNoTextureAndLogsTheRefusal) {
  writeFile("huge.png", pngClaiming(smallPng(), 50000, 50000));
  EXPECT_EQ(TextureCache::shared().addImage("huge.png"), nullptr);
  EXPECT_TRUE(logged("limit of 8192 pixels"));
}

}  // namespace
}  // namespace engine::testing
