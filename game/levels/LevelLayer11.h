// Level 11, tap the matching tiles: over ten rounds a dealer flings three
// tiles of one suit onto the table. When two or three show the same number
// the player taps the buttons under all of them, fast; when none match the
// player must not tap. A wrong tap or a slow round loses at once. The
// result is the average reaction time over the ten rounds.
#pragma once

#include <array>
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

class LevelLayer11 : public LevelLayer {
 public:
  static constexpr int kRounds = 10;
  static constexpr int kMostUnits = 2000;
  // Tiles of every deal carry this tag until the next round starts.
  static constexpr int kTileTag = 100;

  static engine::RefPtr<engine::Scene> scene();
  // The places (0 left, 1 middle, 2 right) of the matching tiles of a deal.
  static std::vector<int> matchingPlaces(const std::vector<int>& values);
  static Rating roundRating(int units);

  LevelLayer11();
  ~LevelLayer11() override;

  void startGame() override;
  void dealAgain();
  void deal();
  void actionDone();
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  virtual void gameOver();

  bool tapsJudged() const { return canTap; }
  const std::vector<int>& placesToTap() const { return answers; }
  const std::vector<int>& dealtValues() const { return tileValues; }
  int suit() const { return suitIndex; }
  int rounds() const { return roundCount; }
  int clock() const { return reactionTime.ms(); }
  int totalTime() const { return score; }
  int dealsInARowWithoutMatch() const { return dealsWithoutMatch; }
  // A matching deal waits for its taps: its clock runs.
  bool questionOpen() const { return reactionTime.isOpen(); }
  // The matching tile listed first, the one whose tap clicks.
  int rightButton() const { return answers.empty() ? -1 : answers.front(); }
  // Puts the running clock at `units`, as if it had run to it.
  void setClock(int units) { reactionTime.setMs(units); }
  const engine::Sprite* highlight(int place) const { return highlightSprites[static_cast<size_t>(place)]; }
  const engine::Node* field() const { return playField; }
  const RatingMarks& marks() const { return ratingMarks; }
  AnswerBot& botPlayer() { return bot; }

 private:
  engine::Sprite* makeTile(int place, int value);
  void stopClock();
  void solved();
  void tappedWrong();
  void resetBot() override;
  void botStep(float dt) override;

  engine::RefPtr<engine::Texture> tileTexture;
  std::vector<int> answers;
  std::vector<int> tileValues;
  int roundCount = 0;
  AnswerClock reactionTime{kMostUnits};
  bool canTap = false;
  PlayField* playField = nullptr;
  std::array<engine::Sprite*, 3> highlightSprites{};
  RatingMarks ratingMarks;
  int dealsWithoutMatch = 0;
  int suitIndex = 0;

  AnswerBot bot;
};

}  // namespace quillop
