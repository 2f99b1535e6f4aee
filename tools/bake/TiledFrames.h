// Frames cut into square tiles on their canvas grid, each distinct tile kept
// once: animation frames that share most of their picture (a body that stays
// while the hands move) then share most of their texture. Each kept tile
// carries a one-pixel ring of the frame around it, so filtering at a tile's
// edge blends with the right neighbours; fully transparent tiles are dropped.
#pragma once

#include "tools/bake/Image.h"

#include <vector>

namespace bake {

struct FramePiece {
  PixelRect rect;  // in the texture
  int x = 0, y = 0;  // its top-left in the frame's bounds, y down
};

struct TiledFrame {
  PixelRect bounds;  // what the pieces cover, in the frame's canvas
  std::vector<FramePiece> pieces;
};

struct TiledFrames {
  Image texture;
  std::vector<TiledFrame> frames;  // same order as given
};

TiledFrames tileFrames(const std::vector<const Image*>& frames, int tileSide);

}  // namespace bake
