// Level 10, repeat the coach's calls: the coach calls a series of
// directions (left, middle, right), each with a pose and a voice, and blows
// the whistle; the player presses the series back with the three bottom
// buttons while the trainee and the two sparring partners strike the poses.
// Every series repeated scores and the next one is longer; a wrong press, or
// a series not finished within three seconds a call, ends the level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/BannerLabels.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/CoachBot.h"

namespace quillop {

class LevelLayer10 : public LevelLayer {
 public:
  using ActionPtr = engine::RefPtr<engine::Action>;
  // coachCall's argument: the three directions, then the whistle that ends the calls.
  enum Call { Left = 0, Middle = 1, Right = 2, Whistle = 3 };

  static engine::RefPtr<engine::Scene> scene();
  // Calls in a series of round `round` (from 1): 2, 2, then 3 to 6.
  static int callsInRound(int round);

  LevelLayer10();

  void startGame() override;
  void prepare();
  void coachShowTime();
  void coachCall(int direction);
  void coachActionDone();
  void answerDone();
  void hideAllStudents();
  void bottomButtonClicked(engine::Sprite* sender) override;
  void showGameOverLabel();
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void gameOver();

  int series() const { return score; }
  int rounds() const { return roundNumber; }
  bool answering() const { return canAnswer; }
  const std::vector<int>& callsLeft() const { return expectedCalls; }
  // The direction of the pose the coach shows, or -1 at rest.
  int coachPose() const;
  // The direction of the pose the trainee shows, or -1 at rest.
  int traineePose() const;
  // The pose both sparring partners show, -1 at rest, -2 if they differ.
  int partnersPose() const;
  const engine::Sprite* coachAtRest() const { return coach.sprite; }
  const BannerLabels& banner() const { return gameOverBanner; }

 private:
  // A figure: its sprite at rest (the warm-up sheet's first frame) and its
  // three poses, hidden, at the same place.
  struct Figure {
    std::string warmUpSheet;
    engine::Sprite* sprite = nullptr;
    std::array<engine::Sprite*, 3> poses{};
    engine::RefPtr<engine::SpriteFrame> restFrame;
  };

  Figure addFigure(engine::Node& field, const std::string& sheet, const std::string& posePrefix, engine::Vec2 at);
  static int poseShown(const Figure& figure);
  static void showAtRest(Figure& figure);
  void showPose(Figure& figure, int direction);
  void resetBot() override;
  void botStep(float dt) override;

  Figure coach;
  Figure trainee;
  Figure leftPartner;
  Figure rightPartner;
  BannerLabels gameOverBanner;
  std::vector<ActionPtr> callScript;
  std::vector<int> expectedCalls;
  int roundNumber = 0;
  std::array<ActionPtr, 4> callActions;
  bool canAnswer = false;

  CoachBot bot;
};

}  // namespace quillop
