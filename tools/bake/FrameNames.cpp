/*
 * Turns a frame source's stem into its frame list names: frameIndex decides whether the stem is a
 * bare number, and frameNames then applies the naming scheme or keeps the stem as the name.
 */
#include "tools/bake/FrameNames.h"

#include "tools/bake/BakeError.h"

#include <cstdio>

namespace bake {

int frameIndex(const std::string& stem) {
  // Six digits at most keeps the sum below well inside an int.
  if (stem.empty() || stem.size() > 6) return -1;
  int n = 0;
  for (char c : stem) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::vector<std::string> frameNames(const std::string& sheet, const std::string& scheme,
                                    const std::string& stem) {
  int index = frameIndex(stem);
  if (index < 0) return {stem + ".png"};
  std::vector<std::string> names;
  if (scheme == "png" || scheme == "either" || scheme.empty())
    names.push_back(sheet + "_" + std::to_string(index) + ".png");
  // With "either" this name joins the one above: sheet "a" and stem "07" give "a_7.png" and
  // "a.swf/0007".
  if (scheme == "swf" || scheme == "either") {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    names.push_back(sheet + ".swf/" + digits);
  }
  if (names.empty())
    throw BakeError(sheet + ": frame " + stem + " needs a name, the scheme " + scheme +
                    " gives none to a bare number");
  return names;
}

}  // namespace bake
