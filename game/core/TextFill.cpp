/*
 * Fills blanks from left to right; values left over are dropped, and blanks left over stay in the
 * text.
 */
#include "game/core/TextFill.h"

namespace quillop {

std::string fillIn(std::string text, const std::vector<std::string>& values) {
  size_t from = 0;
  for (const std::string& value : values) {
    size_t at = from;
    while ((at = text.find('%', at)) != std::string::npos && at + 1 < text.size() && text[at + 1] != 'd' &&
           text[at + 1] != 's') {
      ++at;
    }
    if (at == std::string::npos || at + 1 >= text.size()) break;
    text.replace(at, 2, value);
    // The search goes on after the inserted value, so a "%d" inside it is not filled.
    from = at + value.size();
  }
  return text;
}

}  // namespace quillop
