// Reads the frame rectangles back out of a frame list written by framePlist,
// for the contact sheets and the asset check.
#pragma once

#include "tools/bake/Image.h"
#include "tools/bake/TiledFrames.h"

#include <string>
#include <vector>

namespace bake {

struct NamedRect {
  std::string name;
  PixelRect rect;
  std::vector<FramePiece> pieces;  // when not empty the frame is made of these
};

struct FrameList {
  std::string textureFile;
  std::vector<NamedRect> frames;  // every name, aliases included, in file order
};

// Throws BakeError naming `where` when a frame's rectangle cannot be read.
FrameList readFrameList(const std::string& plistText, const std::string& where);

// One entry per distinct rectangle (the first name of its aliases), ordered
// by frame number so frame 10 follows frame 9.
std::vector<NamedRect> distinctFrames(const FrameList& list);

// The frame's picture cut from (or put together from) its texture.
Image frameImage(const Image& texture, const NamedRect& frame);

}  // namespace bake
