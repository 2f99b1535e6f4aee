// Writes a sheet's frame list: the XML property list of docs/formats.md that
// maps each frame name to its rectangle (or pieces), offset and original size.
#pragma once

#include "tools/bake/Image.h"
#include "tools/bake/TiledFrames.h"

#include <string>
#include <vector>

namespace bake {

struct PlacedFrame {
  std::vector<std::string> names;  // aliases of one rectangle
  PixelRect rect;                  // in the texture
  double offsetX = 0, offsetY = 0; // trimmed centre minus source centre, y up
  int sourceWidth = 0, sourceHeight = 0;
  // When not empty the frame is drawn from these, and `rect` gives only its size.
  std::vector<FramePiece> pieces;
};

std::string framePlist(const std::vector<PlacedFrame>& frames, const std::string& textureFile,
                       int textureWidth, int textureHeight);

}  // namespace bake
