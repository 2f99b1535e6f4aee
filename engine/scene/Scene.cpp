/*
 * Builds an empty scene node sized to the director's window size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }

Scene::Scene() { setContentSize(Director::shared().getWinSize()); }

}  // namespace engine
