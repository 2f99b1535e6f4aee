// The device screen inside the window: the largest rectangle of the chosen
// shape, centred; the rest of the window is letterbox.
#pragma once

namespace desktop {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

ScreenRect fitAspect(int surfaceWidth, int surfaceHeight, double aspectWidth, double aspectHeight);

}  // namespace desktop
