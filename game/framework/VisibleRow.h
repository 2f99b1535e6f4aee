// A row of items laid out for a 640-wide screen, centred on it. Where the
// row is wider than the visible width, it shrinks about the middle of the
// screen to fit; elsewhere it stays as laid out.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillop::visible {

// The items sit in parents placed at the origin, unscaled. Returns the scale
// the row was given.
float fitRow(const std::vector<engine::Node*>& items);

}  // namespace quillop::visible
