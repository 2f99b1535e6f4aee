// A sprite sheet's frame list read from its property list (docs/formats.md):
// each frame's rectangle in the texture (or its pieces), rotation flag, trim
// offset and untrimmed size, plus the texture file the metadata names. Damaged entries
// give an error naming the sheet and the frame instead of frames.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/io/PlistValue.h"
#include "engine/render/FramePiece.h"

namespace engine {

struct SheetFrame {
  std::string name;
  // Texture pixels, origin top-left; the size as shown, before any rotation.
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size sourceSize;
  // When not empty the frame is drawn from these, and `rect` gives only its size.
  std::vector<FramePiece> pieces;
};

struct SpriteSheet {
  std::vector<SheetFrame> frames;
  // From the metadata; "" when it names none.
  std::string textureFileName;
  std::string error;
  bool ok() const { return error.empty(); }
};

SpriteSheet readSpriteSheet(const PlistValue& root, const std::string& sourceName);

}  // namespace engine
