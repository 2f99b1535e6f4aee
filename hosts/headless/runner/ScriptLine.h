// One line of a script split into words. Words are separated by spaces or
// tabs; a word in double quotes may hold spaces, and "" is the empty word.
// Blank lines and lines whose first non-blank character is '#' hold no words.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

struct ScriptLine {
  int number = 0;
  // The line as written, without surrounding blanks, for messages.
  std::string text;
  std::vector<std::string> words;
};

// Throws ScriptError for an unterminated quote or a quote inside a word.
ScriptLine splitLine(int number, std::string_view line);

inline constexpr size_t kLongestLine = 64 * 1024;
inline constexpr size_t kLongestScript = 16 * 1024 * 1024;

// Reads the next line without its end; false at the end of the script.
// Throws ScriptError for a line longer than kLongestLine.
bool readScriptLine(std::istream& in, std::string& line);

}  // namespace headless
