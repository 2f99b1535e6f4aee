// Reads the frame rectangles back out of a frame list written by framePlist,
// for the contact sheets and the asset check.
#pragma once

#include "tools/bake/Image.h"

#include <string>
#include <vector>

namespace bake {

struct NamedRect {
  std::string name;
  PixelRect rect;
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

}  // namespace bake
