/*
 * Fits a shape into a surface by width first, then by height if that is too tall.
 */
#include "hosts/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

ScreenRect fitAspect(int surfaceWidth, int surfaceHeight, double aspectWidth, double aspectHeight) {
  if (surfaceWidth <= 0 || surfaceHeight <= 0 || !(aspectWidth > 0) || !(aspectHeight > 0)) return {};
  const double aspect = aspectWidth / aspectHeight;
  int w = surfaceWidth;
  int h = static_cast<int>(std::lround(surfaceWidth / aspect));
  // For 9:16 in 1000 by 800, h starts at 1778, so h becomes 800, w 450 and x 275.
  if (h > surfaceHeight) {
    h = surfaceHeight;
    w = std::min(surfaceWidth, static_cast<int>(std::lround(surfaceHeight * aspect)));
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {(surfaceWidth - w) / 2, (surfaceHeight - h) / 2, w, h};
}

}  // namespace desktop
