// Level 24, catching falling briefs: briefs fly up out of four windows, one
// after another and ever faster, and fall; the player slides the figure's
// catcher under them with a finger. Three misses end the game; the score is
// the briefs caught.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/BotTouch.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/SlideHint.h"
#include "game/levels/CatchBot.h"

namespace quillop {

class LevelLayer24 : public LevelLayer {
 public:
  // Every thrown brief carries it, so the base's start clears them away.
  static constexpr int kBriefTag = -100;
  static constexpr int kBriefCount = 655;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer24();
  ~LevelLayer24() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;

  void briefsDrop();
  engine::Vec2 movePointByIndex(int index);
  void update(float dt) override;
  void stopAll();
  void playRoundSound();
  void gameOver();

  int caught() const { return score; }
  int misses() const { return missCount; }
  const std::vector<engine::Sprite*>& briefsInFlight() const { return fallingBriefs; }
  const engine::Sprite* figure() const { return body; }
  const engine::Sprite* front() const { return catcherFront; }
  const engine::Sprite* back() const { return catcherBack; }
  // Lives left: heart 1, 2, 3 from the left.
  const engine::Sprite* heart(int n) const { return n == 1 ? heart1 : n == 2 ? heart2 : heart3; }
  const engine::Sprite* fast() const { return fastSign; }
  const engine::Sprite* hintHand() const { return hint.hintHand; }
  const engine::Sprite* catchMouth() const { return mouth2; }
  engine::Vec2 dropPoint(size_t index) const { return dropPoints[index]; }
  std::string scoreText() const { return scoreLabel->getString(); }

 private:
  void resetBot() override;
  void botStep(float dt) override;
  void moveFigure(engine::Vec2 touch);
  void catchBrief(engine::Sprite* brief);
  // True when this miss was the third.
  bool missBrief(engine::Sprite* brief);
  void throwBrief(float delay, float scale, float fallSeconds);

  // leftArrow, rightArrow, hintHand.
  SlideHint hint;
  engine::Sprite* body = nullptr;
  engine::Sprite* catcherFront = nullptr;
  engine::Sprite* hands = nullptr;
  engine::Sprite* mouth1 = nullptr;
  engine::Sprite* mouth2 = nullptr;
  engine::Sprite* catcherBack = nullptr;
  engine::Sprite* heart1 = nullptr;
  engine::Sprite* heart2 = nullptr;
  engine::Sprite* heart3 = nullptr;
  engine::Sprite* fastSign = nullptr;
  std::vector<engine::Sprite*> fallingBriefs;
  PlayField* playField = nullptr;
  std::array<engine::Vec2, 4> dropPoints{};
  int missCount = 0;

  CatchBot bot;
  BotFinger botFinger{1000};
};

}  // namespace quillop
