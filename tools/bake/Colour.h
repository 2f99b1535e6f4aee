// Colours written in recipes: "#RRGGBB" or "#RRGGBBAA", straight alpha.
#pragma once

#include <string>

namespace bake {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1, straight
};

// Throws BakeError naming `where` for anything but #RRGGBB or #RRGGBBAA.
Colour parseColour(const std::string& text, const std::string& where);

}  // namespace bake
