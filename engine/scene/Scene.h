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

// A new scene holding one new layer of type T, made from the arguments.
template <class T, class... Args>
RefPtr<Scene> sceneWithLayer(Args&&... args) {
  auto scene = Scene::create();
  scene->addChild(makeRef<T>(std::forward<Args>(args)...));
  return scene;
}

}  // namespace engine
