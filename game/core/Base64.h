// The Base64 the saved data is written in: the standard alphabet with "="
// padding and no line breaks. Decoding is forgiving: it stops at the first
// "=" or foreign character and accepts a missing pad.
#pragma once

#include <string>
#include <string_view>

namespace quillop {

std::string saveData(const unsigned char* bytes, size_t length);
inline std::string saveData(std::string_view text) {
  return saveData(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string parseData(std::string_view text);

}  // namespace quillop
