#include "tools/bake/SheetBaker.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/FrameNames.h"
#include "tools/bake/FramePlist.h"
#include "tools/bake/PvrCcz.h"
#include "tools/bake/ShelfPacker.h"

#include <cstdio>

namespace bake {

namespace {

constexpr int kGap = 2;
// The texture size every GLES 2 device must accept; larger still loads on the
// desktop, so it is a warning for the artist, not an error.
constexpr int kPortableTextureSide = 2048;

}  // namespace

std::vector<std::string> sheetOutputs(const SheetSettings& sheet) {
  std::vector<std::string> out;
  if (sheet.png) out.push_back(sheet.name + ".png");
  if (sheet.pvr) out.push_back(sheet.name + ".pvr.ccz");
  out.push_back(sheet.name + ".plist");
  return out;
}

void bakeSheet(const SheetSettings& sheet, const std::vector<FrameArt>& frames,
               const std::filesystem::path& outDir) {
  if (frames.empty()) throw BakeError(sheet.name + ": a sheet needs at least one frame");
  std::vector<Image> trimmed;
  std::vector<PixelRect> bounds, sizes;
  for (const auto& f : frames) {
    PixelRect b = f.image.opaqueBounds();
    if (b.width == 0) b = {0, 0, 1, 1};
    bounds.push_back(b);
    sizes.push_back({0, 0, b.width, b.height});
    trimmed.push_back(f.image.crop(b));
  }
  Packing packing = packShelves(sizes, kGap);
  if (packing.width > kPortableTextureSide || packing.height > kPortableTextureSide)
    std::fprintf(stderr, "bake: warning: %s packs into %dx%d, over %d on a side\n", sheet.name.c_str(),
                 packing.width, packing.height, kPortableTextureSide);
  Image texture(packing.width, packing.height);
  std::vector<PlacedFrame> placed;
  for (size_t i = 0; i < frames.size(); ++i) {
    texture.blit(trimmed[i], packing.places[i].x, packing.places[i].y);
    const auto& b = bounds[i];
    const auto& src = frames[i].image;
    placed.push_back({frameNames(sheet.name, sheet.scheme, frames[i].stem), packing.places[i],
                      b.x + b.width / 2.0 - src.width() / 2.0,
                      src.height() / 2.0 - (b.y + b.height / 2.0), src.width(), src.height()});
  }
  // With both textures the plist names the png: the game's plist-only loads
  // read that name, and the pvr twin shares every rectangle.
  std::string textureFile = sheet.png ? sheet.name + ".png" : sheet.name + ".pvr.ccz";
  if (sheet.png) texture.savePng((outDir / (sheet.name + ".png")).string());
  if (sheet.pvr) {
    auto bytes = encodePvrCcz(texture);
    writeBytes(outDir / (sheet.name + ".pvr.ccz"), bytes.data(), bytes.size());
  }
  writeText(outDir / (sheet.name + ".plist"),
            framePlist(placed, textureFile, packing.width, packing.height));
}

}  // namespace bake
