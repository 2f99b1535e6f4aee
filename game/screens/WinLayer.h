// The stage win results: the current level's icon, the world record and the
// player's best, with browsing to the neighbouring levels' results and a
// screenshot share. The tally has already saved everything; this only shows.
#pragma once

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace quillop {

class WinLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene(bool newRecord);
  WinLayer();

  void onExit() override;

  void listMenuClicked(engine::MenuItem* sender);
  void priorLevelClicked(engine::MenuItem* sender);
  void nextLevelClicked(engine::MenuItem* sender);
  void shareMenuClicked(engine::MenuItem* sender);
  // Shows the icon and results of the level that is current now.
  void refreshScore();

  // Children of this layer, not owned.
  engine::Sprite* levelIcon = nullptr;
  engine::LabelTTF* worldScoreLabel = nullptr;
  engine::LabelTTF* worldUnitLabel = nullptr;
  engine::LabelTTF* myScoreLabel = nullptr;
  engine::LabelTTF* myUnitLabel = nullptr;
  bool isNewRecord = false;
};

}  // namespace quillop
