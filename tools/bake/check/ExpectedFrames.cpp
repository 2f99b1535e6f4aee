/*
 * Works out, from one catalogue row, the frame names its sheet must hold. A scheme starting with
 * "png:" carries its own prefixes, paired by position with the parts of the frames column. Any
 * other scheme is handed to bake::frameNames one index at a time.
 */
#include "tools/bake/check/ExpectedFrames.h"

#include "tools/bake/FrameNames.h"

#include <algorithm>
#include <regex>

namespace check {

namespace {

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(by, start);
    // For the last part `at` is npos, so the count is huge and substr clamps it to the end of the
    // text.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// The indices a range text asks for: "0..6" all seven, "1..N" just 1,
// "0..N (N>=1 …)" 0 and 1; nothing for text that is no range.
std::vector<int> indices(const std::string& range) {
  static const std::regex pattern(R"(^\s*(\d+)\.\.(\d+|N))");
  std::smatch m;
  if (!std::regex_search(range, m, pattern)) return {};
  int first = std::stoi(m[1]);
  int last = m[2] == "N" ? (range.find("N>=1") != std::string::npos ? std::max(first, 1) : first) : std::stoi(m[2]);
  std::vector<int> out;
  for (int i = first; i <= last; ++i) out.push_back(i);
  return out;
}

}  // namespace

std::vector<std::string> expectedFrames(const bake::CatalogueRow& sheet) {
  std::vector<std::string> names;
  if (sheet.scheme.rfind("png:", 0) == 0) {
    auto prefixes = split(sheet.scheme.substr(4), '|');
    auto ranges = split(sheet.frames, '|');
    for (size_t p = 0; p < prefixes.size() && p < ranges.size(); ++p) {
      std::string range = ranges[p];
      // A range may repeat its prefix: with prefix "hop", "hop0..2" is cut to "0..2" and gives
      // hop_0.png to hop_2.png.
      if (range.rfind(prefixes[p], 0) == 0) range = range.substr(prefixes[p].size());
      for (int i : indices(range)) names.push_back(prefixes[p] + "_" + std::to_string(i) + ".png");
    }
    return names;
  }
  for (int i : indices(sheet.frames))
    for (auto& n : bake::frameNames(sheet.name, sheet.scheme, std::to_string(i))) names.push_back(std::move(n));
  return names;
}

}  // namespace check
