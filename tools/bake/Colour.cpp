/*
 * Checks length, hash sign and digits before converting anything, so that the hex conversion gets
 * only digit pairs; without an alpha pair the colour is opaque.
 */
#include "tools/bake/Colour.h"

#include "tools/bake/BakeError.h"

#include <cctype>

namespace bake {

Colour parseColour(const std::string& text, const std::string& where) {
  bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#';
  for (size_t i = 1; ok && i < text.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(text[i]));
  if (!ok) throw BakeError(where + ": \"" + text + "\" is not a #RRGGBB or #RRGGBBAA colour");
  // The pair at `at` becomes 0..1: "80" is 128, which gives about 0.502.
  auto channel = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
}

}  // namespace bake
