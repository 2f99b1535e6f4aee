/*
 * Lays rectangles out on shelves in one pass from tallest to shortest, then reports the extent
 * actually used.
 */
#include "tools/bake/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {

Packing packShelves(const std::vector<PixelRect>& sizes, int gap) {
  Packing packing;
  packing.places.resize(sizes.size());
  if (sizes.empty()) return packing;
  double area = 0;
  int widest = 0;
  for (const auto& s : sizes) {
    area += double(s.width + gap) * (s.height + gap);
    widest = std::max(widest, s.width);
  }
  // Four 62x62 sizes with gap 2 give an area of 16384, so width is 138; two fit on a shelf and the
  // result is 126x126.
  int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area * 1.15))));

  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });
  int x = 0, y = 0, shelf = 0, used = 0;
  for (size_t i : order) {
    const auto& s = sizes[i];
    if (x > 0 && x + s.width > width) {
      y += shelf + gap;
      x = 0;
      shelf = 0;
    }
    packing.places[i] = {x, y, s.width, s.height};
    x += s.width + gap;
    shelf = std::max(shelf, s.height);
    used = std::max(used, x - gap);
  }
  // Rectangles without any size still give a 1x1 texture; an empty list has already returned 0x0.
  packing.width = std::max(1, used);
  packing.height = std::max(1, y + shelf);
  return packing;
}

}  // namespace bake
