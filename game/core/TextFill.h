// A translated text with its blanks filled: each "%d" or "%s", in order, takes
// the next value as it stands. The values are never read as a format, so a
// player's name with "%" in it prints as typed.
#pragma once

#include <string>
#include <vector>

namespace quillop {

std::string fillIn(std::string text, const std::vector<std::string>& values);

}  // namespace quillop
