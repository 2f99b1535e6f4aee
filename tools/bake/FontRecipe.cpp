/*
 * Builds a font recipe line by line: the first word picks the setting and the rest are its values.
 * A repeated setting replaces the earlier one, except that chars and draw add up. Requirements on
 * the recipe as a whole are tested after the last line, so settings may come in any order.
 */
#include "tools/bake/FontRecipe.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/RecipeLines.h"
#include "tools/bake/Utf8.h"

#include <algorithm>

namespace bake {

FontRecipe parseFontRecipe(const std::string& text, const std::string& where) {
  FontRecipe recipe;
  for (const auto& line : recipeLines(text)) {
    std::string at = where + ":" + std::to_string(line.number);
    const auto& w = line.words;
    // n counts the setting's own word, so need(3) asks for two values. It must run before the
    // values are indexed.
    auto need = [&](size_t n) {
      if (w.size() < n) throw BakeError(at + ": " + w[0] + " needs " + std::to_string(n - 1) + " values");
    };
    auto number = [&](size_t i) { return static_cast<int>(recipeNumber(w[i], where, line.number)); };
    if (w[0] == "source") {
      need(2);
      recipe.source = w[1];
    } else if (w[0] == "size") {
      need(2);
      recipe.size = number(1);
    } else if (w[0] == "fill") {
      need(2);
      // One colour makes a flat fill; a second one replaces only the bottom and so makes a
      // gradient.
      recipe.fillTop = recipe.fillBottom = parseColour(w[1], at);
      if (w.size() > 2) recipe.fillBottom = parseColour(w[2], at);
    } else if (w[0] == "outline") {
      need(3);
      recipe.outline = parseColour(w[1], at);
      recipe.outlineWidth = number(2);
    } else if (w[0] == "shadow") {
      need(4);
      recipe.shadow = parseColour(w[1], at);
      recipe.shadowDx = number(2);
      recipe.shadowDy = number(3);
    } else if (w[0] == "chars") {
      for (size_t i = 1; i < w.size(); ++i) {
        std::vector<char32_t> cps;
        // A blank separates words and so has to be spelled out. "U+E9" is read as hexadecimal,
        // giving 233; any other word adds each of its characters, and a bare "U+" counts as the
        // two characters U and +.
        if (w[i] == "space") cps = {U' '};
        else if (w[i].rfind("U+", 0) == 0 && w[i].size() > 2)
          cps = {static_cast<char32_t>(std::stoul(w[i].substr(2), nullptr, 16))};
        else cps = decodeUtf8(w[i]);
        // Repeats are dropped without disturbing the order: "AB" followed by "BC" gives A, B, C.
        // The baker makes one glyph per entry, so a repeat would put a second record with the same
        // id in the .fnt.
        for (char32_t cp : cps)
          if (std::find(recipe.chars.begin(), recipe.chars.end(), cp) == recipe.chars.end())
            recipe.chars.push_back(cp);
      }
    } else if (w[0] == "draw") {
      need(4);
      const std::vector<char32_t> shown = decodeUtf8(w[1]), source = decodeUtf8(w[3]);
      if (w[2] != "as" || shown.size() != 1 || source.size() != 1)
        throw BakeError(at + ": write draw CHAR as OTHER_CHAR");
      // This only sets which glyph is used; the character must also be listed under chars to be
      // baked.
      recipe.drawnAs[shown[0]] = source[0];
    } else {
      throw BakeError(at + ": unknown setting \"" + w[0] + "\"");
    }
  }
  if (recipe.source.empty()) throw BakeError(where + ": no source font");
  if (recipe.chars.empty()) throw BakeError(where + ": no chars");
  // Tested here so that every size line is covered; 4 and 400 themselves are allowed.
  if (recipe.size < 4 || recipe.size > 400) throw BakeError(where + ": size out of range");
  return recipe;
}

}  // namespace bake
