// Level 13, shoot down the cups: twelve waves of cups on three shelves, one
// wave at a time in random order; every tap on a bottom button knocks down one
// standing cup, which drops through a Box2D world. Less time is better, and
// firing at an empty gallery is an instant loss.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PhysicsWorld.h"
#include "game/framework/RatingMarks.h"
#include "game/levels/CupBot.h"

namespace quillop {

class LevelLayer13 : public LevelLayer {
 public:
  static constexpr float kPointsPerMetre = 32;
  static constexpr int kUnitsPerTick = 31;

  static engine::RefPtr<engine::Scene> scene();
  // The rating a cleared wave earns by the time its cups stood.
  static Rating ratingFor(int waveTime);

  LevelLayer13();
  ~LevelLayer13() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void update(float dt) override;

  void initPhysics();
  void initCup();
  void showCup();
  void shootCup(engine::Sprite* cup);
  void cupFly(engine::Sprite* cup);
  void playDownSound();
  void playGoodSound();
  void instantOut();

  const std::vector<std::vector<engine::Vec2>>& wavesLeft() const { return cupWaves; }
  const std::vector<engine::Sprite*>& cupsStanding() const { return standingCups; }
  b2World* physics() const { return &world->world(); }
  bool stopped() const { return gameStopped; }
  bool cleared() const { return waveCleared; }
  int timeOnWave() const { return waveTime; }
  int totalUnits() const { return score; }
  std::string secondsText() const { return scoreLabel->getString(); }
  std::string hundredthsText() const { return subLabel->getString(); }
  const RatingMarks& ratings() const { return ratingMarks; }
  // The cups stand and fall in it.
  const engine::Node* field() const { return playField; }

 private:
  void resetBot() override;
  void botStep(float dt) override;

  std::vector<std::vector<engine::Vec2>> cupWaves;
  engine::Node* playField = nullptr;
  std::vector<engine::Sprite*> standingCups;
  engine::RefPtr<engine::Texture> shotCupTextures[3];
  std::unique_ptr<PhysicsWorld> world;
  RatingMarks ratingMarks;
  bool gameStopped = false;
  bool waveCleared = false;
  int waveTime = 0;

  CupBot bot;
  int botShots = 0;
};

}  // namespace quillop
