// What the game commands ask of the running scene: its layer of some class,
// and stepping until something shows.
#pragma once

#include <string>

#include "engine/scene/Director.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {

// The running scene's layer as T, or null.
template <class T>
T* runningLayer() {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  if (scene == nullptr) return nullptr;
  for (const auto& child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  }
  return nullptr;
}

// Steps until the condition holds; the title card takes 1.5 s, so a few
// seconds without it means the game went elsewhere.
template <class Condition>
void stepUntil(ScriptSession& session, const std::string& what, Condition holds) {
  constexpr int kPatienceSteps = 5 * 60;
  for (int i = 0; i < kPatienceSteps && !holds(); ++i) session.driver().step();
  if (!holds()) throw ExpectFailed(what);
}

// The middle of a node (a menu item) in design points.
engine::Vec2 centreOf(const engine::Node& item);
// A finger's tap on the middle of a menu item, as a player's.
void tapItem(ScriptSession& session, const engine::Node& item);

}  // namespace headless
