#include "engine/io/SpriteSheet.h"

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
    if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t') {
      ++pos;
      continue;
    }
    size_t used = 0;
    const double value = parseLeadingDouble(text.substr(pos), &used);
    // Far beyond any texture: refused rather than overflowing a float.
    if (used == 0 || found == count || !(std::fabs(value) <= kLargestCoordinate)) return false;
    out[found++] = static_cast<float>(value);
    pos += used;
  }
  return found == count;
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
    const bool readable = readNumbers(entry["frame"].asString(), 4, r) && r[2] >= 0 && r[3] >= 0 &&
                          (!entry.contains("offset") || readNumbers(entry["offset"].asString(), 2, offset)) &&
                          (!entry.contains("sourceSize") || readNumbers(entry["sourceSize"].asString(), 2, source));
    if (!readable) {
      sheet.frames.clear();
      sheet.error = sourceName + ": frame \"" + name + "\" has an unreadable rectangle, offset or size";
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
