/*
 * Reads the sequence length from the lead byte and folds in six bits per following byte; after a
 * bad lead byte or a cut-off end it moves on one byte and tries again.
 */
#include "tools/bake/Utf8.h"

namespace bake {

std::vector<char32_t> decodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= s.size();
    if (extra < 0 || truncated) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: for C3 A9, C3 & 1F is 3, and (3 << 6) | 29 gives E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace bake
