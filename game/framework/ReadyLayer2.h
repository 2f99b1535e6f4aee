// The instruction card: the level's icon, instruction text and six grade
// thresholds with a marker at the best grade so far, and the buttons to play
// the prepared mini-game, go home or back to the level list.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace quillop {

class ReadyLayer2 : public engine::Layer {
 public:
  // `prepared` is the mini-game's scene, built but not yet shown.
  static engine::RefPtr<engine::Scene> scene(engine::RefPtr<engine::Scene> prepared);
  explicit ReadyLayer2(engine::RefPtr<engine::Scene> prepared);

  // Marker x over the threshold of `rank` ("" or "6": past the last one).
  static float markerX(const std::string& rank);

  void startItemClicked(engine::MenuItem* sender);
  void homeItemClicked(engine::MenuItem* sender);
  void listItemClicked(engine::MenuItem* sender);

  void onEnter() override;

  engine::Scene* preparedScene() const { return goScene.get(); }
  engine::Sprite* rankMarker() const { return marker; }
  engine::MenuItem* playButton() const { return playItem; }
  engine::MenuItem* homeButton() const { return homeItem; }
  engine::MenuItem* listButton() const { return listItem; }

 private:
  engine::RefPtr<engine::Scene> goScene;
  engine::MenuItem* playItem = nullptr;
  engine::MenuItem* homeItem = nullptr;
  engine::MenuItem* listItem = nullptr;
  engine::Sprite* marker = nullptr;
};

}  // namespace quillop
