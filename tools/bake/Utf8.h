// UTF-8 to code points, for recipe character lists and data-file texts.
#pragma once

#include <string>
#include <vector>

namespace bake {

// A malformed or truncated sequence becomes U+FFFD, so it is reported, not skipped.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace bake
