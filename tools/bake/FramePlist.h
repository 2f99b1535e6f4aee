// Writes a sheet's frame list: the XML property list of docs/formats.md that
// maps each frame name to its rectangle, offset and original size.
#pragma once

#include "tools/bake/Image.h"

#include <string>
#include <vector>

namespace bake {

struct PlacedFrame {
  std::vector<std::string> names;  // aliases of one rectangle
  PixelRect rect;                  // in the texture
  double offsetX = 0, offsetY = 0; // trimmed centre minus source centre, y up
  int sourceWidth = 0, sourceHeight = 0;
};

std::string framePlist(const std::vector<PlacedFrame>& frames, const std::string& textureFile,
                       int textureWidth, int textureHeight);

}  // namespace bake
