#include "tools/bake/SheetBaker.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/FrameNames.h"
#include "tools/bake/FramePlist.h"
#include "tools/bake/PvrCcz.h"
#include "tools/bake/ShelfPacker.h"
#include "tools/bake/TiledFrames.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace bake {

namespace {

constexpr int kGap = 2;
// The texture size every GLES 2 device must accept; larger still loads on the
// desktop, so it is a warning for the artist, not an error.
constexpr int kPortableTextureSide = 2048;
// Tiles cost a quad each; smaller ones find more repeats.
constexpr int kTileSides[] = {64, 32, 16};
// Tiles are worth their quads only when they save most of the texture.
constexpr double kWorthwhileShare = 0.6;
// What a quad of the busiest frame is worth in texels when tile sides are
// weighed: small tiles find more repeats, but a full-screen frame of them
// costs thousands of quads every time it is drawn.
constexpr double kTexelsPerQuad = 256;

// `bounds`: what the frame shows of its canvas; `place`: where it sits in the texture.
PlacedFrame placedFrame(const SheetSettings& sheet, const FrameArt& frame, const PixelRect& bounds,
                        const PixelRect& place) {
  const Image& src = frame.image;
  return {frameNames(sheet.name, sheet.scheme, frame.stem), place,
          bounds.x + bounds.width / 2.0 - src.width() / 2.0, src.height() / 2.0 - (bounds.y + bounds.height / 2.0),
          src.width(), src.height(), {}};
}

struct Baked {
  Image texture;
  std::vector<PlacedFrame> placed;
};

Baked trimmedFrames(const SheetSettings& sheet, const std::vector<FrameArt>& frames) {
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
  Baked baked{Image(packing.width, packing.height), {}};
  for (size_t i = 0; i < frames.size(); ++i) {
    baked.texture.blit(trimmed[i], packing.places[i].x, packing.places[i].y);
    baked.placed.push_back(placedFrame(sheet, frames[i], bounds[i], packing.places[i]));
  }
  return baked;
}

Baked tiledFrames(const SheetSettings& sheet, const std::vector<FrameArt>& frames, int tileSide) {
  std::vector<const Image*> images;
  for (const auto& f : frames) images.push_back(&f.image);
  TiledFrames tiled = tileFrames(images, tileSide);
  Baked baked{std::move(tiled.texture), {}};
  for (size_t i = 0; i < frames.size(); ++i) {
    const PixelRect& b = tiled.frames[i].bounds;
    baked.placed.push_back(placedFrame(sheet, frames[i], b, {0, 0, b.width, b.height}));
    baked.placed.back().pieces = std::move(tiled.frames[i].pieces);
  }
  return baked;
}

double area(const Image& image) { return double(image.width()) * image.height(); }

// Plain trimmed frames, unless tiles save most of the texture.
Baked packFrames(const SheetSettings& sheet, const std::vector<FrameArt>& frames) {
  Baked plain = trimmedFrames(sheet, frames);
  std::optional<Baked> best;
  double bestCost = 0;
  for (int side : kTileSides) {
    Baked t = tiledFrames(sheet, frames, side);
    size_t busiest = 0;
    for (const auto& f : t.placed) busiest = std::max(busiest, f.pieces.size());
    // A frame with nothing to show keeps its one-pixel rectangle.
    const bool showsEveryFrame =
        std::all_of(t.placed.begin(), t.placed.end(), [](const PlacedFrame& f) { return !f.pieces.empty(); });
    if (!showsEveryFrame) return plain;
    const double cost = area(t.texture) + kTexelsPerQuad * static_cast<double>(busiest);
    if (!best || cost < bestCost) {
      best = std::move(t);
      bestCost = cost;
    }
  }
  if (area(best->texture) > area(plain.texture) * kWorthwhileShare) return plain;
  return std::move(*best);
}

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
  auto [texture, placed] = packFrames(sheet, frames);
  if (texture.width() > kPortableTextureSide || texture.height() > kPortableTextureSide)
    std::fprintf(stderr, "bake: warning: %s packs into %dx%d, over %d on a side\n", sheet.name.c_str(),
                 texture.width(), texture.height(), kPortableTextureSide);
  // With both textures the plist names the png: the game's plist-only loads
  // read that name, and the pvr twin shares every rectangle.
  std::string textureFile = sheet.png ? sheet.name + ".png" : sheet.name + ".pvr.ccz";
  if (sheet.png) texture.savePng((outDir / (sheet.name + ".png")).string());
  if (sheet.pvr) {
    auto bytes = encodePvrCcz(texture);
    writeBytes(outDir / (sheet.name + ".pvr.ccz"), bytes.data(), bytes.size());
  }
  writeText(outDir / (sheet.name + ".plist"),
            framePlist(placed, textureFile, texture.width(), texture.height()));
}

}  // namespace bake
