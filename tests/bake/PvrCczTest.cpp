/*
 * Encodes a two-pixel image as a CCZ-wrapped PVR texture and checks the bytes by hand, then sends
 * them back through the decoder. The header test reads fixed offsets, so it pins the file layout
 * without help from the decoder, and the round trip shows that both sides agree. The remaining
 * tests damage or shorten a good file and expect a BakeError.
 */
#include "tools/bake/BakeError.h"
#include "tools/bake/PvrCcz.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

bake::Image twoPixels() {
  bake::Image image(2, 1);
  image.at(0, 0) = 0x80800000u;  // red at half alpha, premultiplied
  image.at(1, 0) = 0xff00ff00u;  // opaque green
  return image;
}

uint32_t big32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | b[at + 3];
}

TEST(PvrCcz, HeaderIsBigEndianAndLengthMatchesTheInflatedData) {
  auto bytes = bake::encodePvrCcz(twoPixels());
  // The 16 header bytes must exist before they are indexed; the zlib stream starts right after
  // them.
  ASSERT_GE(bytes.size(), 16u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "CCZ!");
  EXPECT_EQ(bytes[4] << 8 | bytes[5], 0);
  EXPECT_EQ(bytes[6] << 8 | bytes[7], 2);
  // uncompress takes this as the room in pvr and overwrites it with the inflated size. Here that
  // is a 52-byte PVR header plus two pixels of 4 bytes, 60.
  uLongf length = big32(bytes, 12);
  EXPECT_EQ(length, 52u + 2 * 4);
  std::vector<uint8_t> pvr(length);
  ASSERT_EQ(uncompress(pvr.data(), &length, &bytes[16], bytes.size() - 16), Z_OK);
  EXPECT_EQ(pvr[0], 0x50);  // 'P' of the little-endian version word
  EXPECT_EQ(pvr[4], 0x02);  // premultiplied
  EXPECT_EQ(std::string(pvr.begin() + 8, pvr.begin() + 12), "rgba");
  EXPECT_EQ(pvr[24], 1);  // height
  EXPECT_EQ(pvr[28], 2);  // width
  // Pixels stay premultiplied: half-alpha red is (128, 0, 0, 128), not (255, 0, 0, 128).
  EXPECT_EQ(std::vector<uint8_t>(pvr.begin() + 52, pvr.end()),
            (std::vector<uint8_t>{128, 0, 0, 128, 0, 255, 0, 255}));
}

TEST(PvrCcz, RoundTripKeepsEveryPixel) {
  auto image = twoPixels();
  auto back = bake::decodePvrCcz(bake::encodePvrCcz(image), "t");
  ASSERT_EQ(back.width(), 2);
  EXPECT_EQ(back.at(0, 0), image.at(0, 0));
  EXPECT_EQ(back.at(1, 0), image.at(1, 0));
}

struct Damage {
  const char* what;
  size_t at;
  uint8_t value;
};

class DamagedPvrCcz : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPvrCcz, IsRejected) {
  auto bytes = bake::encodePvrCcz(twoPixels());
  // One byte changes per case. The length byte at 15, for instance, goes from 60 to 127 and no
  // longer matches the inflated data.
  bytes[GetParam().at] = GetParam().value;
  EXPECT_THROW(bake::decodePvrCcz(bytes, "t"), bake::BakeError);
}

INSTANTIATE_TEST_SUITE_P(Header, DamagedPvrCcz,
                         ::testing::Values(Damage{"magic", 0, 'X'}, Damage{"compression", 5, 1},
                                           Damage{"version", 7, 3}, Damage{"length", 15, 0x7f},
                                           Damage{"zlib stream", 17, 0xff}),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "zlib stream" becomes zlib_stream.
                           for (char& c : n) if (c == ' ') c = '_';
                           return n;
                         });

TEST(PvrCcz, TruncatedFileIsRejected) {
  auto bytes = bake::encodePvrCcz(twoPixels());
  bytes.resize(bytes.size() / 2);
  EXPECT_THROW(bake::decodePvrCcz(bytes, "t"), bake::BakeError);
}

}  // namespace
