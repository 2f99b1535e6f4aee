// Sizes from headers alone: PNG and .pvr.ccz give their size and alpha
// convention; damaged, empty, oversized and other files give nothing.
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageSize.h"
#include "engine/io/PvrCcz.h"

namespace engine::testing {
namespace {

// Checks that a picture's size and alpha convention can be read from its first bytes, with the
// format chosen by the file name. Good files are written into the asset folder and read back as
// bytes; damaged ones are built in memory and run through one parameterized test that expects an
// empty result.
class ImageSizeTest : public AssetFolderTest {
 protected:
  std::vector<uint8_t> bytesOf(const std::string& name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(FileUtils::shared().readFileBytes(name, bytes));
    return bytes;
  }
};

// The sides differ within both pictures, so swapped width and height would show. PNG reports
// straight alpha and .pvr.ccz premultiplied alpha.
TEST_F(ImageSizeTest, PngAndPvrCczGiveTheirSizeAndAlphaConvention) {
  writePng("a.png", 7, 3, patternPixels(7, 3));
  writePvrCcz("b.pvr.ccz", 5, 9, patternPixels(5, 9));
  const auto png = readImageSize(bytesOf("a.png"), "a.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 7);
  EXPECT_EQ(png->height, 3);
  EXPECT_FALSE(png->premultiplied);
  const auto pvr = readImageSize(bytesOf("b.pvr.ccz"), "b.pvr.ccz");
  ASSERT_TRUE(pvr);
  EXPECT_EQ(pvr->width, 5);
  EXPECT_EQ(pvr->height, 9);
  EXPECT_TRUE(pvr->premultiplied);
}

struct Unsized {
  std::string label;
  std::vector<uint8_t> bytes;
  std::string name;
};

std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
  // The bytes stop after the height, 24 in all, without the rest of the chunk or its checksum. The
  // cases built from this differ from a plausible header in the width alone.
  std::vector<uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  return b;
}

class UnsizedImage : public ::testing::TestWithParam<Unsized> {};

TEST_P(UnsizedImage, GivesNothing) { EXPECT_FALSE(readImageSize(GetParam().bytes, GetParam().name)); }

// CczOfGarbage has a complete 16-byte container header stating 52 bytes, followed by three bytes
// that do not inflate. The JPEG case shows that this reader gives no size for that format.
INSTANTIATE_TEST_SUITE_P(
    Files, UnsizedImage,
    ::testing::Values(Unsized{"NotAPng", {'n', 'o', 'p', 'e'}, "a.png"},
                      Unsized{"ZeroWide", pngHeader(0, 4), "a.png"},
                      Unsized{"HugeSide", pngHeader(100000, 4), "a.png"},
                      Unsized{"ShortCcz", {'C', 'C', 'Z', '!', 0, 0}, "a.pvr.ccz"},
                      Unsized{"CczOfGarbage", {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 52, 1, 2, 3},
                              "a.pvr.ccz"},
                      Unsized{"Jpeg", {0xff, 0xd8, 0xff}, "a.jpg"}),
    [](const auto& info) { return info.param.label; });

TEST_F(ImageSizeTest, TooShortAStreamOrTheWrongFormatGivesNothing) {
  writePvrCcz("b.pvr.ccz", 5, 9, patternPixels(5, 9));
  auto bytes = bytesOf("b.pvr.ccz");
  // Forty bytes leave the 16-byte container header and 24 bytes of compressed stream, so the
  // container looks right but its size fields cannot be inflated.
  bytes.resize(40);
  EXPECT_FALSE(readImageSize(bytes, "b.pvr.ccz")) << "too little of the stream for the size fields";
  const auto pvrAsPng = readImageSize(bytesOf("b.pvr.ccz"), "b.png");
  EXPECT_FALSE(pvrAsPng) << "read by the name's format";
}

}  // namespace
}  // namespace engine::testing
