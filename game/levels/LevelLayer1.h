// Level 1, whack the moles: three moles pop out of three holes in a random
// order and every tap on the hole of a raised mole scores a hit, for 15 s.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/MoleBot.h"

namespace quillop {

class LevelLayer1 : public LevelLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();

  LevelLayer1();
  ~LevelLayer1() override;

  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void refreshScoreLabel() override;
  void startGame() override;

  void registerWithTouchDispatcher() override;
  void touchesBegan(const engine::TouchSet& touches) override;

  void tryPopMouse();
  void popMouse(engine::Sprite* mole);

  // The hole whose mole counts as up, or -1.
  int raisedHole() const;
  engine::Sprite* mole(int hole) const { return moles[hole]; }
  const engine::Sprite* hammer() const { return hammerSprite; }
  const engine::Sprite* star() const { return starSprite; }
  int hits() const { return score; }
  size_t molesLeft() const { return popDelays.size(); }

 private:
  bool isUp(const engine::Sprite* mole) const;
  void resetBot() override;
  void botStep(float dt) override;

  // The holes, moles, hammer and marks, fitted to the screen.
  engine::Node* playField = nullptr;
  engine::Sprite* moles[3] = {};
  engine::RefPtr<engine::Texture> moleTexture;
  engine::RefPtr<engine::Texture> hitMoleTexture;
  engine::Sprite* hammerSprite = nullptr;
  engine::RefPtr<engine::Action> hammerAnimation;
  int lastHole = -1;
  engine::Sprite* starSprite = nullptr;
  std::vector<float> popDelays;

  MoleBot bot;
};

}  // namespace quillop
