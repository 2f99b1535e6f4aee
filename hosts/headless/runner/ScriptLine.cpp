/*
 * Reads script text character by character, splits a line into words and shortens long text for
 * messages. readScriptLine() cuts the input at '\n' under a length limit; splitLine() then trims
 * such a line and finds the words and quotes in it.
 */
#include "hosts/headless/runner/ScriptLine.h"

#include <algorithm>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {
// Counting '\r' as blank lets lines ending in "\r\n" split like the others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

bool readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* source = in.rdbuf();
  for (;;) {
    const int c = source ? source->sbumpc() : std::char_traits<char>::eof();
    if (c == std::char_traits<char>::eof()) return !line.empty();
    if (c == '\n') return true;
    // Tested before adding, so 65536 characters pass and the next one throws without growing the
    // line.
    if (line.size() == kLongestLine) {
      throw ScriptError("a line may hold at most " + std::to_string(kLongestLine) + " characters");
    }
    line += static_cast<char>(c);
  }
}

std::string cutForMessage(std::string_view text) {
  constexpr size_t kLongestShown = 300;
  std::string out;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    out += line.size() > kLongestShown ? std::string(line.substr(0, kLongestShown)) + "..." : std::string(line);
    if (end < text.size()) out += '\n';
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

ScriptLine splitLine(int number, std::string_view raw) {
  ScriptLine line{number, std::string(trimmed(raw)), {}};
  // The view points into line.text, which must stay unchanged while the words are cut.
  const std::string_view s = line.text;
  if (s.empty() || s.front() == '#') return line;

  size_t i = 0;
  while (i < s.size()) {
    if (isBlank(s[i])) {
      ++i;
      continue;
    }
    if (s[i] == '"') {
      const size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) throw ScriptError("unterminated quote");
      if (close + 1 < s.size() && !isBlank(s[close + 1])) throw ScriptError("a closing quote must end its word");
      // For "" the closing quote is at i + 1, so the length is 0 and an empty word is added.
      line.words.emplace_back(s.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    size_t end = i;
    while (end < s.size() && !isBlank(s[end])) {
      if (s[end] == '"') throw ScriptError("a quote may only start a word");
      ++end;
    }
    line.words.emplace_back(s.substr(i, end - i));
    i = end;
  }
  return line;
}

}  // namespace headless
