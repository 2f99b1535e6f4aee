// What a check can read off the running scene: the texts on screen and the
// class of the scene's layer.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace headless {

// The texts of every text node that is visible along with all its ancestors,
// in drawing-tree order.
std::vector<std::string> visibleTexts(const engine::Node* root);

// The class of the scene's first child (its layer), or "" when it has none.
std::string layerClassName(const engine::Node* scene);

}  // namespace headless
