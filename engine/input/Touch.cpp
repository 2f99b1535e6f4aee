/*
 * Converts the finger's current location into a node's own space.
 */
#include "engine/input/Touch.h"

#include "engine/scene/Node.h"

namespace engine {

Vec2 Touch::locationInNode(const Node& node) const { return node.convertToNodeSpace(location_); }

}  // namespace engine
