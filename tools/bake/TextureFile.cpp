/*
 * Picks the decoder from the end of the file name alone, so loadTextureFile tries names that
 * isTextureFile rejects as PNG too.
 */
#include "tools/bake/TextureFile.h"

#include "tools/bake/Files.h"
#include "tools/bake/PvrCcz.h"

namespace bake {

Image loadTextureFile(const std::filesystem::path& path) {
  if (endsWith(path.filename().string(), ".pvr.ccz")) return decodePvrCcz(readBytes(path), path.string());
  return Image::loadPng(path.string());
}

bool isTextureFile(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  return endsWith(name, ".png") || endsWith(name, ".pvr.ccz");
}

}  // namespace bake
