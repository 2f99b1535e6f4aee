/*
 * Encodes bytes as Base64 and decodes them again, both from the one alphabet: the encoder indexes
 * it directly, the decoder uses a reverse table built from it at compile time.
 */
#include "game/core/Base64.h"

#include <array>

namespace quillop {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> decodingTable() {
  std::array<int, 256> table{};
  // Zero is the value of 'A', so -1 has to mark the characters outside the alphabet.
  for (int& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<int, 256> kValue = decodingTable();

}  // namespace

std::string saveData(const unsigned char* bytes, size_t length) {
  std::string out;
  out.reserve((length + 2) / 3 * 4);
  for (size_t i = 0; i < length; i += 3) {
    const size_t n = std::min<size_t>(3, length - i);
    const unsigned b0 = bytes[i];
    const unsigned b1 = n > 1 ? bytes[i + 1] : 0;
    const unsigned b2 = n > 2 ? bytes[i + 2] : 0;
    const char group[4] = {kAlphabet[b0 >> 2], kAlphabet[((b0 & 0x3) << 4) | (b1 >> 4)],
                           kAlphabet[((b1 & 0xF) << 2) | (b2 >> 6)], kAlphabet[b2 & 0x3F]};
    // n bytes need n + 1 characters: the single byte 77 gives the indexes 19 and 16, so "TQ", and
    // the next line pads it to "TQ==".
    out.append(group, n + 1);
    out.append(3 - n, '=');
  }
  return out;
}

std::string parseData(std::string_view text) {
  std::string out;
  unsigned bits = 0;
  int held = 0;  // accepted characters of the current group
  for (char c : text) {
    const int v = kValue[static_cast<unsigned char>(c)];
    if (v < 0) break;  // "=" or a foreign character ends the data
    bits = (bits << 6) | static_cast<unsigned>(v);
    if (++held == 4) {
      out.push_back(static_cast<char>((bits >> 16) & 0xFF));
      out.push_back(static_cast<char>((bits >> 8) & 0xFF));
      out.push_back(static_cast<char>(bits & 0xFF));
      bits = 0;
      held = 0;
    }
  }
  // A tail of 2 or 3 characters carries 1 or 2 bytes; a lone one carries none.
  if (held == 2) {
    // Two characters hold 12 bits, the low 4 of them filler: "TQ" gives 1232, and 1232 >> 4 is 77
    // again.
    out.push_back(static_cast<char>((bits >> 4) & 0xFF));
  } else if (held == 3) {
    // Three characters hold 18 bits, of which the low 2 are filler.
    out.push_back(static_cast<char>((bits >> 10) & 0xFF));
    out.push_back(static_cast<char>((bits >> 2) & 0xFF));
  }
  return out;
}

}  // namespace quillop
