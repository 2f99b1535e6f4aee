// Bakes one sprite sheet: trims each frame (or cuts the frames into shared
// tiles when that saves most of the texture), shelf-packs them, and
// writes the texture(s) and the frame list the catalogue asks for.
#pragma once

#include "tools/bake/Image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct FrameArt {
  std::string stem;  // "3" for frame 3, or a prefixed frame's own name
  Image image;
};

struct SheetSettings {
  std::string name;
  bool png = true, pvr = false;
  std::string scheme = "png";
};

// The files a sheet produces, relative to its output folder.
std::vector<std::string> sheetOutputs(const SheetSettings& sheet);

void bakeSheet(const SheetSettings& sheet, const std::vector<FrameArt>& frames,
               const std::filesystem::path& outDir);

}  // namespace bake
