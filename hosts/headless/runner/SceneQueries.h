// What a check can read off the running scene: the texts on screen, whether
// they fit where they are drawn, and the class of the scene's layer.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Node;
}

namespace headless {

// The texts of every text node that is visible along with all its ancestors,
// in drawing-tree order.
std::vector<std::string> visibleTexts(const engine::Node* root);

// One line per visible text that does not fit: a boxed system-font text that
// needs more room than its box even drawn smaller, or any text that runs
// past an edge of the visible area (design points).
std::vector<std::string> textsThatDoNotFit(const engine::Node* root, const engine::Rect& visible);

// The class of the scene's first child (its layer), or "" when it has none.
std::string layerClassName(const engine::Node* scene);

}  // namespace headless
