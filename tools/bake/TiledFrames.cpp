/*
 * Cuts frames into tiles, packs one copy of each distinct tile into a texture and records which
 * rectangles rebuild each frame. The first pass collects the tiles and, per frame, uses that refer
 * to them by index. Packing gives each index a place, and the last pass turns uses into pieces
 * relative to the frame's bounds. Tiles are compared and packed with their ring, while pieces
 * leave it out.
 */
#include "tools/bake/TiledFrames.h"

#include "tools/bake/ShelfPacker.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace bake {

namespace {

constexpr int kRing = 1;

// The tile at `inner` on the frame's canvas with its ring; outside the canvas is transparent.
Image ringedTile(const Image& frame, const PixelRect& inner) {
  Image out(inner.width + 2 * kRing, inner.height + 2 * kRing);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const int fx = inner.x - kRing + x, fy = inner.y - kRing + y;
      if (fx >= 0 && fy >= 0 && fx < frame.width() && fy < frame.height()) out.at(x, y) = frame.at(fx, fy);
    }
  return out;
}

// One pixel with a nonzero alpha, the top byte, is enough, so faint pixels count too. The
// rectangle must lie inside the frame.
bool anyOpaque(const Image& frame, const PixelRect& r) {
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      if (frame.at(x, y) >> 24) return true;
  return false;
}

// The view borrows the image's pixels and holds only while they stay allocated.
std::string_view bytesOf(Image& image) {
  return {reinterpret_cast<const char*>(&image.at(0, 0)), static_cast<size_t>(image.width()) * image.height() * 4};
}

struct Use {
  PixelRect canvas;  // the tile's place in its frame's canvas
  size_t tile;       // index into the distinct tiles
};

}  // namespace

TiledFrames tileFrames(const std::vector<const Image*>& frames, int tileSide) {
  std::vector<Image> tiles;
  // The size is part of the key because equal bytes can form different shapes, such as 3x4 and
  // 4x3.
  std::map<std::pair<std::pair<int, int>, std::string_view>, size_t> known;
  std::vector<std::vector<Use>> uses(frames.size());
  for (size_t f = 0; f < frames.size(); ++f) {
    const Image& frame = *frames[f];
    // tileSide must be positive, or these loops never advance.
    for (int ty = 0; ty < frame.height(); ty += tileSide)
      for (int tx = 0; tx < frame.width(); tx += tileSide) {
        // Tiles at the right and bottom edges are cut to the canvas: a frame 100 wide with tiles
        // of 32 ends in one 4 wide.
        const PixelRect inner{tx, ty, std::min(tileSide, frame.width() - tx), std::min(tileSide, frame.height() - ty)};
        if (!anyOpaque(frame, inner)) continue;
        Image tile = ringedTile(frame, inner);
        // Keys view the stored tiles' pixels, which stay put as `tiles` grows.
        auto key = std::make_pair(std::make_pair(tile.width(), tile.height()), bytesOf(tile));
        auto found = known.find(key);
        if (found == known.end()) {
          tiles.push_back(std::move(tile));
          // The stored key must view pixels that outlive this iteration, so it is rebuilt from the
          // tile now held in `tiles`.
          found = known.emplace(std::make_pair(key.first, bytesOf(tiles.back())), tiles.size() - 1).first;
        }
        uses[f].push_back({inner, found->second});
      }
  }
  std::vector<PixelRect> sizes;
  // Sizes follow the order of `tiles`, so one index serves for both the tile and its place.
  for (const auto& t : tiles) sizes.push_back({0, 0, t.width(), t.height()});
  const Packing packing = packShelves(sizes, 0);

  TiledFrames out;
  out.texture = Image(packing.width, packing.height);
  for (size_t t = 0; t < tiles.size(); ++t) out.texture.blit(tiles[t], packing.places[t].x, packing.places[t].y);
  for (const auto& frameUses : uses) {
    TiledFrame tiled;
    // A fully transparent frame still gets an entry, without pieces, so the output stays in step
    // with the input.
    if (frameUses.empty()) {
      out.frames.push_back(tiled);
      continue;
    }
    int minX = frameUses[0].canvas.x, minY = frameUses[0].canvas.y, maxX = minX, maxY = minY;
    for (const auto& u : frameUses) {
      minX = std::min(minX, u.canvas.x);
      minY = std::min(minY, u.canvas.y);
      maxX = std::max(maxX, u.canvas.x + u.canvas.width);
      maxY = std::max(maxY, u.canvas.y + u.canvas.height);
    }
    tiled.bounds = {minX, minY, maxX - minX, maxY - minY};
    for (const auto& u : frameUses) {
      const PixelRect& place = packing.places[u.tile];
      // Steps over the ring: a tile packed at (10, 20) is read from (11, 21).
      tiled.pieces.push_back(
          {{place.x + kRing, place.y + kRing, u.canvas.width, u.canvas.height}, u.canvas.x - minX, u.canvas.y - minY});
    }
    out.frames.push_back(std::move(tiled));
  }
  return out;
}

}  // namespace bake
