// The title card of a round: the stage number and the level's brief lines
// drop in one by one; after 1.5 s the mini-game is built for the level's
// name and the instruction card takes over.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace quillop {

class ReadyLayer1 : public engine::Layer {
 public:
  // Callers make the level current first. `withSound` plays "dropStart.mp3"
  // (not on a retry).
  static engine::RefPtr<engine::Scene> scene(bool withSound);
  ReadyLayer1();

  // The current level's mini-game, "LevelLayer" + its name from the registry.
  void loadGoLayer();
  void makeTransition();
  void playDropSound();

  engine::Scene* preparedScene() const { return goScene.get(); }

 private:
  int dropSoundCount = 0;
  engine::RefPtr<engine::Scene> goScene;
};

}  // namespace quillop
