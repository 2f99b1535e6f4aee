/*
 * Turns a parsed property list into a SpriteSheet, where one bad frame fails the whole sheet.
 * readSpriteSheet walks the "frames" dictionary and hands each entry's strings to readNumbers,
 * which wants a fixed count of numbers, or readPieces, which wants one or more groups of six. Both
 * refuse a string by returning false, and readSpriteSheet words the error.
 */
#include "engine/io/SpriteSheet.h"

#include <charconv>
#include <cmath>

#include "engine/base/NumberText.h"

namespace engine {
namespace {

constexpr double kLargestCoordinate = 1e7;

// Reads exactly `count` numbers from text like "{{1,2},{3,4}}" or "{5,6}".
bool readNumbers(const std::string& text, size_t count, float* out) {
  size_t found = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    // Braces, commas and blanks are all plain separators, so "{{1,2},{3,4}}" and "1 2 3 4" read
    // alike.
    if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
      ++pos;
      continue;
    }
    size_t used = 0;
    // Testing `found == count` before the store stops a surplus number from being written past the
    // end of `out`. The negated comparison also turns away NaN.
    const double value = parseLeadingDouble(text.substr(pos), &used);
    // Far beyond any texture: refused rather than overflowing a float.
    if (used == 0 || found == count || !(std::fabs(value) <= kLargestCoordinate)) return false;
    out[found++] = static_cast<float>(value);
    pos += used;
  }
  return found == count;
}

// "x,y,w,h,dx,dy" groups separated by spaces, whole numbers; false when broken.
bool readPieces(const std::string& text, std::vector<FramePiece>& out) {
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    int n[6];
    for (int i = 0; i < 6; ++i) {
      while (at < end && (*at == ' ' || (i > 0 && *at == ','))) ++at;
      // from_chars skips no blanks itself. Before a group's first number only spaces are stepped
      // over, so a comma between groups is an error. "0,0,16,16,0,0 16,0,16,16,16,0" gives two 16
      // by 16 pieces side by side.
      const auto [next, error] = std::from_chars(at, end, n[i]);
      if (error != std::errc() || n[i] < 0 || n[i] > kLargestCoordinate) return false;
      at = next;
    }
    if (n[2] == 0 || n[3] == 0) return false;
    out.push_back({Rect(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                        static_cast<float>(n[3])),
                   Vec2(static_cast<float>(n[4]), static_cast<float>(n[5]))});
    while (at < end && *at == ' ') ++at;
  }
  return !out.empty();
}

}  // namespace

SpriteSheet readSpriteSheet(const PlistValue& root, const std::string& sourceName) {
  SpriteSheet sheet;
  const PlistValue& frames = root["frames"];
  if (!frames.isDict()) {
    sheet.error = sourceName + ": no \"frames\" dictionary";
    return sheet;
  }
  for (const auto& [name, entry] : frames.asDict()) {
    SheetFrame frame;
    frame.name = name;
    float r[4];
    float offset[2] = {0, 0};
    float source[2] = {0, 0};
    // `r` is filled only when readNumbers succeeds, so the sign tests must come after it. An
    // absent optional key keeps its zeros or empty list; one that is present but broken fails the
    // frame.
    const bool readable = readNumbers(entry["frame"].asString(), 4, r) && r[2] >= 0 && r[3] >= 0 &&
                          (!entry.contains("offset") || readNumbers(entry["offset"].asString(), 2, offset)) &&
                          (!entry.contains("sourceSize") || readNumbers(entry["sourceSize"].asString(), 2, source)) &&
                          (!entry.contains("pieces") || readPieces(entry["pieces"].asString(), frame.pieces));
    if (!readable) {
      // Frames read before the bad one are dropped too.
      sheet.frames.clear();
      sheet.error = sourceName + ": frame \"" + name + "\" has an unreadable rectangle, offset, size or piece";
      return sheet;
    }
    frame.rect = Rect(r[0], r[1], r[2], r[3]);
    frame.rotated = entry["rotated"].asBool();
    frame.offset = Vec2(offset[0], offset[1]);
    frame.sourceSize = Size(source[0], source[1]);
    sheet.frames.push_back(std::move(frame));
  }
  sheet.textureFileName = root["metadata"]["textureFileName"].asString();
  return sheet;
}

}  // namespace engine
