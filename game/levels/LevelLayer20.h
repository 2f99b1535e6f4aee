// Level 20, fending off salesmen: the homeowner stands at the door while
// salesmen walk up from the left and from the right, again and again. A
// strike to a side knocks back a salesman who has come close enough (+1); one
// who reaches the door costs a point, never below 0. The round lasts 15 s.
#pragma once

#include <array>
#include <string>

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/SalesmanBot.h"

namespace quillop {

class LevelLayer20 : public LevelLayer {
 public:
  enum Side { Left = 0, Right = 1 };
  static constexpr float kRoundSeconds = 15.0f;
  // A salesman can be struck once he is past these x: on his way in from
  // about 0.33 s until he reaches the door.
  static constexpr float kLeftReach = 90;
  static constexpr float kRightReach = 550;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer20();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void refreshScoreLabel() override;
  void registerWithTouchDispatcher() override;
  void touchesBegan(const engine::TouchSet& touches) override;

  void playStartAction();
  void playPlayerAction();
  void leftSalerComing();
  void rightSalerComing();
  void leftMinusScore();
  void rightMinusScore();
  void gameOver();

  int points() const { return score; }
  float clock() const { return timeValue; }
  bool isTimeUp() const { return timeUp; }
  bool isClockRunning() const { return clockRunning; }
  bool active(Side side) const { return side == Left ? leftActive : rightActive; }
  const engine::Sprite* saler(Side side) const { return side == Left ? leftSaler : rightSaler; }
  const engine::Sprite* figure() const { return player; }
  const std::string& clockText() const { return timeLabel->getString(); }
  const std::string& scoreText() const { return scoreLabel->getString(); }
  // Whether that side's salesman is close enough to be struck now.
  bool inReach(Side side) const;

 private:
  // One side's copies of the salesman's moves: an action runs on one sprite at a time.
  struct SalerMoves {
    engine::RefPtr<engine::Action> walkIn;
    engine::RefPtr<engine::Action> arrive;
    engine::RefPtr<engine::Action> knocked;
    engine::RefPtr<engine::Action> walkOut;
  };

  void salerComing(Side side);
  void minusScore(Side side);
  void strike(Side side);
  void resetBot() override;
  void botStep(float dt) override;

  engine::Node* playField = nullptr;
  engine::Sprite* leftSaler = nullptr;
  engine::Sprite* rightSaler = nullptr;
  engine::Sprite* player = nullptr;
  // Held, since a restart removes it from the layer.
  engine::RefPtr<engine::Sprite> startEffect;
  bool leftActive = true;
  bool rightActive = true;
  bool clockRunning = false;
  bool timeUp = false;

  engine::RefPtr<engine::Action> startAnimation;
  engine::RefPtr<engine::Action> playerEnter;
  engine::RefPtr<engine::Action> playerIdle;
  engine::RefPtr<engine::Action> playerHitLeft;
  engine::RefPtr<engine::Action> playerHitRight;
  engine::RefPtr<engine::Action> leftMissAnimation;
  engine::RefPtr<engine::Action> rightMissAnimation;
  std::array<SalerMoves, 2> salerMoves;

  SalesmanBot bot{20, {}};
};

}  // namespace quillop
