// The screen between the levels of an arcade run: the stage card slides
// across, a highlight runs around the page's unplayed sets like a roulette
// and the level where it stops starts. Outside a run it is a plain list of
// the run's results.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "game/screens/PagedListLayer.h"

namespace quillop {

class ArcadeMenuLayer : public PagedListLayer {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<ArcadeMenuLayer>(); }
  ArcadeMenuLayer();

  void onEnter() override;
  void selectAnimate();
  void selectSound();
  void arcadePlay();
  void levelMenuClicked(engine::MenuItem* sender) override;
  void backMenuClicked(engine::MenuItem* sender);
  void scrollViewDidScroll(engine::ScrollView* view) override;

  int getTargetIndex() const { return targetIndex; }
  const std::vector<engine::Sprite*>& getCandidates() const { return candidates; }
  engine::Node* getStageCard() const { return stageCard; }

 private:
  void chooseLevel();
  int chosenPage() const;
  void addRunResult(const LevelSet& set, PageItems& items);
  void addHomeMenu();
  void keepSelectActions();
  void showStageCard();
  void selectAnimateAfterEntering(float dt);
  void highlight(engine::Sprite* set, float delay, const engine::RefPtr<engine::Action>& on,
                 const engine::RefPtr<engine::Action>& off);

  int targetIndex = 0;
  // Every level already has a result in this run.
  bool runComplete = false;
  std::vector<engine::Sprite*> candidates;
  engine::RefPtr<engine::Action> flashOn;
  engine::RefPtr<engine::Action> flashOff;
  engine::RefPtr<engine::Action> stepOn;
  engine::RefPtr<engine::Action> stepOff;
  engine::RefPtr<engine::Action> selectAnimation;
  engine::Menu* homeMenu = nullptr;
  engine::Node* stageCard = nullptr;
};

}  // namespace quillop
