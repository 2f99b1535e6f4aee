#include "hosts/headless/runner/ScriptLine.h"

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

ScriptLine splitLine(int number, std::string_view raw) {
  ScriptLine line{number, std::string(trimmed(raw)), {}};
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
