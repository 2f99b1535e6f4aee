// UTF-8 to code points and back. Broken sequences decode as U+FFFD, one per
// bad byte, so text from data never stops a label.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codePoint);
std::string encodeUtf8(const std::vector<char32_t>& codePoints);

}  // namespace engine
