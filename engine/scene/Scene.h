// The root of a screen. A scene covers the design area and sits by its
// bottom-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static RefPtr<Scene> create();
  Scene();
};

}  // namespace engine
