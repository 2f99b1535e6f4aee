// Loads a baked texture by its file name: `.pvr.ccz` through the container
// decoder, anything else as PNG.
#pragma once

#include "tools/bake/Image.h"

#include <filesystem>

namespace bake {

Image loadTextureFile(const std::filesystem::path& path);

bool isTextureFile(const std::filesystem::path& path);

}  // namespace bake
