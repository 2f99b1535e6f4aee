// The part of the 640 x 1136 design space that the screen shows under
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

}  // namespace quillop::visible
