// Level 12, quick quiz: eight questions from the level's own list drop in
// one after another and each is answered with a bottom button (the tags are
// the answer numbers). Every answer is timed; a wrong one, or 8 s without
// one, loses at once. The result is the average answer time in ms.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/AnswerBot.h"
#include "game/framework/AnswerClock.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "game/framework/RatingMarks.h"

namespace quillop {

class LevelLayer12 : public LevelLayer {
 public:
  static constexpr int kQuestionsPerGame = 8;
  static constexpr int kMostMs = 8000;

  static engine::RefPtr<engine::Scene> scene();
  // The mark an answer earns by its time.
  static Rating answerRating(int ms);

  LevelLayer12();

  void startGame() override;
  void showQuestion();
  void randomQuestion();
  void refreshScoreLabel() override;
  void update(float dt) override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void gameOver();

  // Whether a question waits for its answer: from the moment it has landed
  // until it is answered or its time is up.
  bool questionOpen() const { return answerTime.isOpen(); }
  int rightButton() const { return rightAnswer; }
  int questionsAsked() const { return questionCount; }
  int clock() const { return answerTime.ms(); }
  int totalTime() const { return score; }
  size_t questionsLeft() const { return questionList.size(); }
  // Puts the running clock at `ms`, as if it had run to it.
  void setClock(int ms) { answerTime.setMs(ms); }

  const engine::LabelTTF* question() const { return questionLabel; }
  const engine::Sprite* badge() const { return badgeSprite; }
  const engine::Sprite* title() const { return titleSprite; }
  const engine::Texture* badgeTexture(int index) const { return badgeTextures[static_cast<size_t>(index)].get(); }
  const RatingMarks& marks() const { return ratingMarks; }
  AnswerBot& botPlayer() { return bot; }

 private:
  void copyQuestions();
  void dropIn(engine::Node* item, engine::Vec2 home, bool drawsTheQuestion);
  void closeQuestion();
  void resetBot() override;
  void botStep(float dt) override;

  std::vector<std::string> questionList;
  std::vector<std::string> answerList;
  PlayField* playField = nullptr;
  engine::LabelTTF* questionLabel = nullptr;
  engine::Sprite* badgeSprite = nullptr;
  engine::Sprite* titleSprite = nullptr;
  std::vector<engine::RefPtr<engine::Texture>> badgeTextures;
  RatingMarks ratingMarks;
  int questionCount = 0;
  AnswerClock answerTime{kMostMs};
  int rightAnswer = 0;

  AnswerBot bot;
};

}  // namespace quillop
