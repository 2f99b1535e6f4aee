// Writes RGBA8 pixels (top row first) as PNG or JPEG files through SDL_image.
// Both return false and log the reason when the file cannot be written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// JPEG has no alpha: pixels are written over black.
bool writeJpeg(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
               int quality = 90);

}  // namespace engine
