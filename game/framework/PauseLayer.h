// The overlay a mini-game opens from its pause button while its layer tree is
// frozen: continue, home, restart for one coin, and the sound switch. During
// a party, "end party" (once confirmed) takes restart's place.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "game/core/AlertView.h"

namespace quillop {

class LevelLayer;

class PauseLayer : public engine::Layer, public AlertViewDelegate {
 public:
  static engine::RefPtr<PauseLayer> create();
  PauseLayer();

  // The mini-game it belongs to; not owned (the overlay is its child).
  void setLevelLayer(LevelLayer* owner) { levelLayer = owner; }

  void playMenuClicked(engine::MenuItem* sender);
  void homeMenuClicked(engine::MenuItem* sender);
  void resumeMenuClicked(engine::MenuItem* sender);
  void soundMenuClicked(engine::MenuItem* sender);
  void endPartyClicked(engine::MenuItem* sender);
  void alertViewClickedButtonAtIndex(AlertView* alert, int index) override;

  void onEnter() override;
  void onExit() override;

 private:
  void setLevelInputEnabled(bool enabled);

  LevelLayer* levelLayer = nullptr;
  engine::MenuItem* soundOnItem = nullptr;
  engine::MenuItem* soundOffItem = nullptr;
};

}  // namespace quillop
