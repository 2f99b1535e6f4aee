// Level 23, catching the mice: three mice sit at the bottom; two seconds
// apart and in random order each bolts up the screen, and the button under
// it must trap it before it gets away, 0.7 s later. Pressing for a mouse
// that has not started running, or letting one escape, loses at once. The
// result is the average clock per turn of three mice: the less the better.
#pragma once

#include <array>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/AnswerBot.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/RatingMarks.h"

namespace quillop {

class LevelLayer23 : public LevelLayer {
 public:
  static constexpr int kTurns = 5;
  static constexpr float kRunSeconds = 0.7f;

  static engine::RefPtr<engine::Scene> scene();
  static Rating ratingFor(int turnMs);

  LevelLayer23();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void update(float dt) override;

  void mouseReady();
  void mouseMove0();
  void mouseMove1();
  void mouseMove2();
  void instantOut();
  void hitSound();
  void playGoodSound();

  int turn() const { return turnCount; }
  int clock() const { return runClock; }
  int total() const { return score; }
  bool running(int mouse) const { return mice[static_cast<size_t>(mouse)].running; }
  bool caught(int mouse) const { return mice[static_cast<size_t>(mouse)].trap->isVisible(); }
  const engine::Sprite* mouseSprite(int mouse) const { return mice[static_cast<size_t>(mouse)].mouse; }
  const RatingMarks& marks() const { return ratingMarks; }
  const std::string& clockText() const { return scoreLabel->getString(); }

 private:
  struct Mouse {
    engine::Sprite* mouse = nullptr;
    bool running = false;
    engine::Sprite* trap = nullptr;
    engine::Sprite* caughtMouse = nullptr;
    engine::Sprite* spot = nullptr;
    engine::RefPtr<engine::Action> runAnimation;
  };

  void bolt(int mouse);
  void lose(int type);
  void catchMouse(int mouse);
  void resetBot() override;
  void botStep(float dt) override;

  engine::Node* playField = nullptr;
  std::array<Mouse, 3> mice;
  engine::Sprite* trapFlash = nullptr;
  RatingMarks ratingMarks;
  int turnCount = 0;
  int runClock = 0;
  // The first loss of a round decides it: a mouse still running when a
  // wrong press has lost must not turn it into an escape.
  bool lost = false;

  AnswerBot bot{{.thinkAtLeast = 0.2f, .thinkAtMost = 0.26f}};
};

}  // namespace quillop
