/*
 * Turns recipe text into numbered word lists in a single pass over the characters, and converts
 * words to numbers with errors that point back to the source line.
 */
#include "tools/bake/RecipeLines.h"

#include "tools/bake/BakeError.h"

#include <sstream>

namespace bake {

std::vector<RecipeLine> recipeLines(const std::string& text) {
  std::vector<RecipeLine> lines;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    RecipeLine out{number, {}};
    std::string word;
    // An opening quote sets `any`, so "" still counts as an empty word, while a run of blanks adds
    // none.
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      if (quoted) {
        if (c == '"') quoted = false;
        else word += c;
        continue;
      }
      if (c == '"') {
        quoted = any = true;
      } else if (c == '#' && !any && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
        break;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        if (any) out.words.push_back(word);
        word.clear();
        any = false;
      } else {
        word += c;
        any = true;
      }
    }
    if (any) out.words.push_back(word);
    if (!out.words.empty()) lines.push_back(std::move(out));
  }
  return lines;
}

double recipeNumber(const std::string& word, const std::string& where, int line) {
  try {
    size_t used = 0;
    double v = std::stod(word, &used);
    // stod stops at the first character it can't use: 12x gives used = 2 against a size of 3, so
    // it falls through to the throw.
    if (used == word.size()) return v;
  } catch (const std::exception&) {
  }
  throw BakeError(where + ":" + std::to_string(line) + ": \"" + word + "\" is not a number");
}

}  // namespace bake
