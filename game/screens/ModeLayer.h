// The mode select: stage play through the level list, an arcade run, or a
// party of players passing the phone, with the count of top-rank levels and
// the best arcade stage.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class ModeLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ModeLayer>(); }
  ModeLayer();

  void stageModeClicked(engine::MenuItem* sender);
  void arcadeModeClicked(engine::MenuItem* sender);
  void partyModeClicked(engine::MenuItem* sender);
  void backMenuClicked(engine::MenuItem* sender);
  void calcScount();

  // Levels whose saved rank is "0"; an absent rank does not count.
  static int topRankCount();

 private:
  void addHead(float backRight);
  engine::MenuItem* stageItem = nullptr;
};

}  // namespace quillop
