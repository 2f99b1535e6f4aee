// Level 25, repeat the beat: three beach kids stand in a row, seen from
// behind. Each turn one after another wiggles, with a puff and the step's
// number, and then the player strikes them in the same order with the
// bottom buttons. A whole repetition scores and a longer one follows; the
// first wrong strike ends the game. The result is the sequences repeated.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/AnswerBot.h"
#include "game/framework/LevelLayer.h"

namespace quillop {

class LevelLayer25 : public LevelLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();
  // Steps in the sequence of `turn` (from 1): two, growing by one every
  // second turn up to six.
  static int lengthOfTurn(int turn);

  LevelLayer25();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;

  void readyPi();
  void playPi();
  void playPi1();
  void launchPi();
  void gameOver();

  int turnNumber() const { return turn; }
  int repeated() const { return score; }
  const std::deque<int>& toStrike() const { return sequence; }
  int stepsPlayed() const { return notesPlayed; }
  const engine::Sprite* puffSprite() const { return puff; }
  const engine::Sprite* stepNumber(int step) const { return stepNumbers[static_cast<size_t>(step - 1)]; }
  const engine::Sprite* target(int k) const { return targets[static_cast<size_t>(k)]; }
  const engine::Sprite* bad() const { return badMark; }
  const std::string& scoreText() const { return scoreLabel->getString(); }

 private:
  // The next playback step, or the hand-over to the player once all are played.
  void playNext(void (LevelLayer25::*then)());
  void resetBot() override;
  void botStep(float dt) override;

  std::array<engine::Sprite*, 3> figures{};
  std::array<engine::Sprite*, 3> targets{};
  engine::Sprite* paddle = nullptr;
  engine::Sprite* strikeMark = nullptr;
  engine::Sprite* strikeTarget = nullptr;
  engine::Sprite* puff = nullptr;
  std::array<engine::Sprite*, 6> stepNumbers{};
  engine::Sprite* badMark = nullptr;
  std::deque<int> sequence;
  int notesPlayed = 0;
  int turn = 0;

  // What the bot saw played this turn, to strike back in order.
  std::deque<int> remembered;
  AnswerBot bot{{.thinkAtLeast = 0.35f, .thinkAtMost = 0.55f, .betweenTaps = 0.4f, .slipPercent = 2}};
};

}  // namespace quillop
