// Splits a text recipe into lines of words: a '#' followed by a blank starts a
// comment (so colours like #FFD23F stay words), words are separated by blanks, and "double quotes" keep a phrase together as one word.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct RecipeLine {
  int number = 0;
  std::vector<std::string> words;
};

std::vector<RecipeLine> recipeLines(const std::string& text);

// Reads a number word, throwing BakeError that names `where` and the line.
double recipeNumber(const std::string& word, const std::string& where, int line);

}  // namespace bake
