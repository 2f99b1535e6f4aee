// Level 8, arrows at the spinning board: a round board with a child on it
// turns in the middle of the screen, five targets around the child. A touch
// on the board throws an arrow there; one that lands within 70 points of a
// target still up takes it for 600, 300 or 100 points by how close it
// landed, one that lands on the child loses at once. Three rounds of five
// targets, each turning differently; the points are the result.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/RoundBanner.h"
#include "game/levels/ArrowBot.h"

namespace quillop {

class LevelLayer8 : public LevelLayer {
 public:
  static constexpr int kArrowTag = 10;
  static constexpr float kReach = 320;
  static constexpr float kTargetReach = 70;
  // The board's centre in the play field; target places are in the board's
  // space.
  static const engine::Vec2 kDishCentre;
  static const engine::Vec2 kTargetPlaces[5];

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer8();
  ~LevelLayer8() override;

  void startGame() override;
  void prepare();
  void resetDish();
  void showRoundLabel();
  bool touchBegan(engine::Touch* touch) override;
  void intoDish(engine::Sprite* arrow);
  void playScoreSound();
  void instantOut();
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void gameOver();

  // Points for an arrow landing `distance` from a target's centre, or 0.
  static int pointsAt(float distance);

  // What a player sees, for tests and the bot.
  const engine::Node* field() const { return playField; }
  const engine::Sprite* dish() const { return dishSprite; }
  const engine::Sprite* kid() const { return kidSprite; }
  const engine::Sprite* head() const { return headSprite; }
  const std::vector<engine::Sprite*>& targets() const { return targetSprites; }
  const std::vector<engine::Sprite*>& standing() const { return targetsLeft; }
  const engine::Sprite* pointImage(int index) const { return pointSprites[index]; }
  int points() const { return score; }
  int round() const { return roundNumber; }
  const RoundBanner& banner() const { return roundBanner; }
  // Arrows still flying towards the board.
  int arrowsInFlight() const { return flying; }
  void setBotSkill(ArrowBot::Skill skill, unsigned seed) {
    bot.setSkill(skill, seed);
    bot.reset();
  }

 private:
  void hitKid();
  void dropAway(engine::Sprite* arrow);
  void stickInDish(engine::Sprite* arrow);
  void resetBot() override;
  void botStep(float dt) override;

  PlayField* playField = nullptr;
  engine::Sprite* dishSprite = nullptr;
  engine::Sprite* kidSprite = nullptr;
  engine::Sprite* headSprite = nullptr;
  std::vector<engine::Sprite*> targetSprites;
  std::vector<engine::Sprite*> targetsLeft;
  engine::Sprite* pointSprites[3] = {};
  RoundBanner roundBanner;
  int roundNumber = 0;
  int flying = 0;
  bool kidHit = false;
  float lastDishRotation = 0;

  ArrowBot bot{8, {.secondsBetweenThrows = 0.35f, .aimSpreadPoints = 2}};
};

}  // namespace quillop
