// Level 14, missing operator: a card slides in with a small equation whose
// operator is blank, and the player taps the button of an operator that
// makes it true, within 2 s. A wrong operator or a slow answer loses at
// once; after twelve right answers the average answer time in ms is the
// result.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/AnswerBot.h"
#include "game/framework/AnswerClock.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/RatingMarks.h"

namespace quillop {

class LevelLayer14 : public LevelLayer {
 public:
  // Button tags.
  enum Operator { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };
  static constexpr int kAnswersPerGame = 12;
  static constexpr int kMostMs = 2000;

  // What the card shows: first `op` second = result.
  struct Equation {
    int first = 0;
    int op = Addition;
    int second = 0;
    int result = 0;
    friend bool operator==(const Equation&, const Equation&) = default;
  };

  static engine::RefPtr<engine::Scene> scene();
  // The equation of two drawn operands: never the same operand twice, no
  // negative difference, and a division that comes out whole.
  static Equation makeEquation(int op, int first, int second);
  // Whether `op` makes the shown equation true.
  static bool holds(const Equation& shown, int op);
  static Rating answerRating(int ms);

  LevelLayer14();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void update(float dt) override;
  void showQuestion();
  void randomQuestion();
  void gameOver();

  bool questionOpen() const { return answerTime.isOpen(); }
  const Equation& equation() const { return shown; }
  // The drawn operator's button; another may make the sum true as well.
  int rightButton() const { return answerOperator; }
  int questionsAsked() const { return questionCount; }
  int clock() const { return answerTime.ms(); }
  int totalTime() const { return score; }
  // Puts the running clock at `ms`, as if it had run to it.
  void setClock(int ms) { answerTime.setMs(ms); }

  const engine::Sprite* card() const { return questionCard; }
  const engine::Sprite* tensOfFirst() const { return firstTensDigit; }
  const engine::Sprite* onesOfFirst() const { return firstOnesDigit; }
  const engine::Sprite* blank() const { return blankLine; }
  const engine::Sprite* chosenOperator() const { return operatorMark; }
  const engine::Sprite* resultFirst() const { return resultFirstDigit; }
  const engine::Sprite* resultSecond() const { return resultSecondDigit; }
  const engine::Texture* digit(int value) const { return digitTextures[static_cast<size_t>(value)].get(); }
  const RatingMarks& marks() const { return ratingMarks; }
  AnswerBot& botPlayer() { return bot; }

 private:
  void buildCard();
  void showNumber(engine::Sprite* left, engine::Sprite* right, int value, bool singleOnTheLeft);
  void closeQuestion();
  void resetBot() override;
  void botStep(float dt) override;

  PlayField* playField = nullptr;
  engine::Sprite* questionCard = nullptr;
  engine::Sprite* firstTensDigit = nullptr;
  engine::Sprite* firstOnesDigit = nullptr;
  engine::Sprite* blankLine = nullptr;
  engine::Sprite* operatorMark = nullptr;
  engine::Sprite* equalsSign = nullptr;
  engine::Sprite* resultFirstDigit = nullptr;
  engine::Sprite* resultSecondDigit = nullptr;
  std::vector<engine::RefPtr<engine::Texture>> digitTextures;
  RatingMarks ratingMarks;
  int questionCount = 0;
  AnswerClock answerTime{kMostMs};
  int answerOperator = Addition;
  Equation shown;

  AnswerBot bot;
};

}  // namespace quillop
