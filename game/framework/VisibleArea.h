// What the screen shows of the 640 x 1136 design space under
// no-border scaling, centred on the design space. Screens and mini-games that
// hug the screen's edges place items from these edges, in design points.
#pragma once

#include "engine/base/Math.h"

namespace quillop::visible {

engine::Vec2 origin();
engine::Size size();
float left();
float right();
float bottom();
// 1136 minus the bottom edge: the area is centred, so this is also bottom + height.
float top();
float width();
float height();

// Phones taller than 9:16 round their corners and put a camera hole in the
// status bar at the top and a gesture bar at the bottom: nothing tappable
// goes within this band of the visible top and bottom edges there. 0 on
// 9:16 and wider screens.
float safeInset();
float safeBottom();
float safeTop();

// An item laid out at `designX` for a 640-wide screen, kept as far from the
// visible right edge as it was from the right of that screen.
float fromRight(float designX);
// The scale, at most 1, at which `designWidth` points fit in `room` (the
// visible width when not given).
float fitScale(float designWidth);
float fitScale(float designWidth, float room);

}  // namespace quillop::visible
