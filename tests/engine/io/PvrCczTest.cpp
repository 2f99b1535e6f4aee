// The .pvr.ccz container: what our writer makes reads back pixel-exact, the
// bytes match the format note, and every kind of damage is refused with an
// error naming the file.
#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

#include "AssetFolder.h"
#include "engine/io/PvrCcz.h"

namespace engine::testing {
namespace {

// Exercises the encoder and decoder against each other and against fixed header bytes, then
// against damaged files. Encoded files can be unpacked to the PVR bytes, changed and packed again,
// so a fault can be placed either in the outer container or in the data inside it. Damage cases
// start from the same valid 4 by 4 picture and name a fragment expected in the error.
struct SizeCase {
  int width;
  int height;
};

class PvrCczRoundTripTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PvrCczRoundTripTest, WrittenPixelsReadBackExactly) {
  const auto [width, height] = GetParam();
  const auto pixels = patternPixels(width, height, 3);
  const DecodedImage image = decodePvrCcz(encodePvrCcz(width, height, pixels), "t.pvr.ccz");
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  EXPECT_TRUE(image.premultiplied);
  EXPECT_EQ(image.rgba, pixels);
}

// Single rows, single pixels and unequal sides are included, so a mix-up of width and height or of
// row length cannot pass unnoticed.
INSTANTIATE_TEST_SUITE_P(Sizes, PvrCczRoundTripTest,
                         ::testing::Values(SizeCase{1, 1}, SizeCase{3, 2}, SizeCase{2, 3}, SizeCase{17, 5},
                                           SizeCase{256, 1}, SizeCase{64, 64}));

// The inflated PVR bytes of a file our writer made.
std::vector<uint8_t> innerPvr(const std::vector<uint8_t>& file) {
  // The container states the inflated length as a big-endian number in bytes 12 to 15, and the
  // buffer is sized from it. The file must be at least 16 bytes long and state its true length.
  std::vector<uint8_t> pvr(uint32_t(file[12]) << 24 | uint32_t(file[13]) << 16 | uint32_t(file[14]) << 8 | file[15]);
  // Goes in as the room available and comes out as the number of bytes written.
  uLongf size = pvr.size();
  EXPECT_EQ(uncompress(pvr.data(), &size, file.data() + 16, static_cast<uLong>(file.size() - 16)), Z_OK);
  return pvr;
}

// A container around PVR bytes, with the length field given separately so it can lie.
std::vector<uint8_t> container(const std::vector<uint8_t>& pvr, uint32_t statedLength) {
  std::vector<uint8_t> out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0,
                              uint8_t(statedLength >> 24), uint8_t(statedLength >> 16), uint8_t(statedLength >> 8),
                              uint8_t(statedLength)};
  // compressBound gives the worst case, so the buffer is usually larger than needed. After
  // compress, size holds the real length, and that many bytes are appended.
  uLongf size = compressBound(static_cast<uLong>(pvr.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, pvr.data(), static_cast<uLong>(pvr.size()));
  out.insert(out.end(), packed.begin(), packed.begin() + static_cast<ptrdiff_t>(size));
  return out;
}

TEST(PvrCczFormatTest, HeaderBytesFollowTheFormatNote) {
  const auto file = encodePvrCcz(3, 2, patternPixels(3, 2));
  const std::vector<uint8_t> header(file.begin(), file.begin() + 16);
  // The 52-byte PVR header plus 6 pixels of 4 bytes makes 76, which fits the last of the four
  // length bytes.
  const uint8_t length = 52 + 3 * 2 * 4;
  EXPECT_EQ(header, (std::vector<uint8_t>{'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, length}));
  // The low four bits of a zlib stream's first byte name the method, and 8 is deflate. The high
  // bits are left out as they depend on the window size.
  EXPECT_EQ(file[16] & 0x0f, 8) << "zlib stream (deflate) expected after the header";

  const auto pvr = innerPvr(file);
  const std::vector<uint8_t> pvrHeader(pvr.begin(), pvr.begin() + 52);
  // Numbers inside the PVR header are little-endian, unlike the container's, and the height (2)
  // comes before the width (3).
  EXPECT_EQ(pvrHeader, (std::vector<uint8_t>{0x50, 0x56, 0x52, 0x03, 2, 0, 0, 0, 'r', 'g', 'b', 'a', 8, 8, 8, 8,
                                             0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                             1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PvrCczFormatTest, MetadataIsSkipped) {
  auto pvr = innerPvr(encodePvrCcz(2, 2, patternPixels(2, 2)));
  // Offset 48 is the low byte of the metadata size. The five bytes are inserted right after the
  // 52-byte header, so the pixels now start at offset 57. The stated length is taken from the
  // grown vector and stays true.
  pvr[48] = 5;
  pvr.insert(pvr.begin() + 52, {9, 9, 9, 9, 9});
  const DecodedImage image = decodePvrCcz(container(pvr, static_cast<uint32_t>(pvr.size())), "meta.pvr.ccz");
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.rgba, patternPixels(2, 2));
}

struct DamageCase {
  std::string label;
  std::function<std::vector<uint8_t>(std::vector<uint8_t> file)> damage;
  std::string what;
};

// Changes one field of the inside PVR data and packs it again honestly.
std::function<std::vector<uint8_t>(std::vector<uint8_t>)> withPvrByte(size_t offset, uint8_t value) {
  // The captures are by value because the returned function runs long after this call has ended.
  // The stated length is recomputed, so the changed byte is the fault the decoder meets, not a
  // container that fails to inflate.
  return [offset, value](std::vector<uint8_t> file) {
    auto pvr = innerPvr(file);
    pvr[offset] = value;
    return container(pvr, static_cast<uint32_t>(pvr.size()));
  };
}

class PvrCczDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PvrCczDamageTest, IsRefusedWithAnErrorNamingTheFile) {
  const auto file = GetParam().damage(encodePvrCcz(4, 4, patternPixels(4, 4)));
  const DecodedImage image = decodePvrCcz(file, "bad.pvr.ccz");
  EXPECT_FALSE(image.ok());
  EXPECT_TRUE(image.rgba.empty());
  // rfind with position 0 matches at the very start, so the file name must open the message rather
  // than appear somewhere in it.
  EXPECT_EQ(image.error.rfind("bad.pvr.ccz: ", 0), 0u) << image.error;
  EXPECT_NE(image.error.find(GetParam().what), std::string::npos) << image.error;
}

// The good file holds 52 + 4 * 4 * 4 = 116 PVR bytes, so adding or taking 1 at byte 15 changes the
// stated length without a carry. Byte 27 is the top byte of the height: setting it to 1 claims
// 16777220 rows. A width of 5 passes as a size but needs 132 bytes, not 116. Setting byte 51 to
// 0x80 claims 2147483648 bytes of metadata.
INSTANTIATE_TEST_SUITE_P(
    Damage, PvrCczDamageTest,
    ::testing::Values(
        DamageCase{"Empty", [](auto) { return std::vector<uint8_t>{}; }, "not a CCZ!"},
        DamageCase{"ShortHeader", [](auto f) { f.resize(10); return f; }, "not a CCZ!"},
        DamageCase{"WrongMagic", [](auto f) { f[3] = '?'; return f; }, "not a CCZ!"},
        DamageCase{"CompressionType", [](auto f) { f[5] = 1; return f; }, "compression type"},
        DamageCase{"ContainerVersion", [](auto f) { f[7] = 1; return f; }, "version"},
        DamageCase{"LengthTooLong", [](auto f) { f[15] += 1; return f; }, "inflate"},
        DamageCase{"LengthTooShort", [](auto f) { f[15] -= 1; return f; }, "inflate"},
        DamageCase{"ImpossibleLength", [](auto f) { f[12] = 0xff; return f; }, "impossible"},
        DamageCase{"TruncatedStream", [](auto f) { f.erase(f.end() - 6, f.end()); return f; }, "inflate"},
        DamageCase{"CorruptStream", [](auto f) { f[20] ^= 0xff; f[21] ^= 0x55; return f; }, "inflate"},
        DamageCase{"NotPvr3", withPvrByte(3, 0x02), "PVR version 3"},
        DamageCase{"BgraOrder", withPvrByte(8, 'b'), "RGBA8888"},
        DamageCase{"FourBitChannels", withPvrByte(12, 4), "RGBA8888"},
        DamageCase{"ChannelType", withPvrByte(20, 1), "channel type"},
        DamageCase{"TwoMipMaps", withPvrByte(44, 2), "mip-maps"},
        DamageCase{"ZeroWidth", withPvrByte(28, 0), "size"},
        DamageCase{"HugeHeight", withPvrByte(27, 1), "size"},
        DamageCase{"WidthDisagreesWithPixels", withPvrByte(28, 5), "length does not match"},
        DamageCase{"MetadataBeyondTheEnd", withPvrByte(51, 0x80), "length does not match"},
        DamageCase{"PvrShorterThanItsHeader",
                   [](auto) { return container(std::vector<uint8_t>(20, 0), 20); }, "impossible"}),
    [](const auto& info) { return info.param.label; });

// Checked at compile time, so lowering the decoder's limit below 2048 stops the build instead of
// failing on some sheet later.
static_assert(kMaxPvrSide >= 2048, "the game's sheets are up to 2048 pixels");

}  // namespace
}  // namespace engine::testing
