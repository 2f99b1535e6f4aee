// Places rectangles into one texture row by row (tallest first), keeping a
// gap between neighbours so sampling never bleeds from one frame to the next.
#pragma once

#include "tools/bake/Image.h"

#include <vector>

namespace bake {

struct Packing {
  int width = 0, height = 0;
  std::vector<PixelRect> places;  // same order as the sizes given
};

// `sizes` use only width and height. The texture width is chosen near the
// square root of the total area, never narrower than the widest rectangle.
Packing packShelves(const std::vector<PixelRect>& sizes, int gap);

}  // namespace bake
