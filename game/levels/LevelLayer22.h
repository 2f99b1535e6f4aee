// Level 22, word and colour: cards are dealt one after another, each showing
// a colour's name above a colour. When the two belong together the player
// taps within 2 seconds; when they differ the player holds back and the next
// card comes. A tap on a mismatch or a match left too long loses at once.
// The result is the average reaction over ten matches: the less the better.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/RatingMarks.h"
#include "game/framework/AnswerBot.h"

namespace quillop {

class LevelLayer22 : public LevelLayer {
 public:
  static constexpr int kMatchesToPlay = 10;
  static constexpr int kLongestReaction = 2000;

  static engine::RefPtr<engine::Scene> scene();
  static Rating ratingFor(int reactionMs);
  // Whether a card's colour is drawn afresh (else it repeats the word) for
  // the draw b (0 or 1) after `streak` mismatches in a row: a run of
  // mismatches ends in a match, sooner on the second card.
  static bool colourDrawnAgain(bool firstCard, int b, int streak);

  LevelLayer22();
  ~LevelLayer22() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void update(float dt) override;

  void refreshCard1();
  void refreshCard2();
  void moveCard();
  void swapOrder();
  void judgeCard();
  void gameOver();

  bool matches() const { return cardMatches; }
  int matchesSoFar() const { return matchesShown; }
  int reaction() const { return reactionTime; }
  int total() const { return totalReaction; }
  int mismatchesInARow() const { return mismatchStreak; }
  // The card in front, and the numbers its word and colour show.
  const engine::Sprite* frontCard() const;
  static int wordOn(const engine::Sprite* card);
  static int colourOn(const engine::Sprite* card);
  const RatingMarks& marks() const { return ratingMarks; }
  const std::string& clockText() const { return scoreLabel->getString(); }

 private:
  void deal(engine::Sprite* card, bool firstCard);
  void cancelEverything();
  void resetBot() override;
  void botStep(float dt) override;

  engine::Node* playField = nullptr;
  engine::Sprite* card1 = nullptr;
  engine::Sprite* card2 = nullptr;
  RatingMarks ratingMarks;
  int matchesShown = 0;
  int reactionTime = 0;
  int mismatchStreak = 0;
  bool cardMatches = false;
  int totalReaction = 0;

  AnswerBot bot{{.thinkAtLeast = 0.36f, .thinkAtMost = 0.36f}};
};

}  // namespace quillop
