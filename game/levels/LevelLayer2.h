// Level 2, hit the target three times: six rounds; after a wait of 2 to 4 s
// a target comes up at one of three places with a looping sound, and the
// player hits that place three times with the button below it. The reaction
// clock runs from the target's arrival to the third hit; the result is the
// average over the six rounds. A hit where no target is, or after the target
// is down, loses at once.
#pragma once

#include <array>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/RatingMarks.h"
#include "game/levels/TargetBot.h"

namespace quillop {

class LevelLayer2 : public LevelLayer {
 public:
  using ActionPtr = engine::RefPtr<engine::Action>;

  // What a place shows, kept in its tag.
  enum PlaceState { Nobody = 0, TargetA = 1, TargetB = 2 };
  static constexpr int kRounds = 6;
  static constexpr int kHitsPerTarget = 3;
  static constexpr int kUnitsPerTick = 31;

  static engine::RefPtr<engine::Scene> scene();
  // The rating a round earns by its reaction time.
  static Rating ratingFor(int reactionTime);

  LevelLayer2();

  void startGame() override;
  void showNormalAction();
  void showBadAction();
  void bottomButtonClicked(engine::Sprite* sender) override;
  void playGoodSound();
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void gameOver();

  // The place that shows a target, standing or down, or -1.
  int targetPlace() const;
  const engine::Sprite* place(int index) const { return placeSprites[static_cast<size_t>(index)]; }
  const engine::Sprite* flash(int index) const { return flashSprites[static_cast<size_t>(index)]; }
  const RatingMarks& ratings() const { return ratingMarks; }
  int rounds() const { return roundNumber; }
  int hits() const { return hitCount; }
  int roundTime() const { return reactionTime; }
  int totalTime() const { return score; }
  bool rated() const { return roundDone; }
  unsigned targetSoundId() const { return targetSound; }

 private:
  // One place's four actions.
  struct PlaceActions {
    ActionPtr idle;
    ActionPtr a;
    ActionPtr b;
    ActionPtr flash;
  };

  void loseAtOnce(InstantOutType type);
  void stopTargetSound();
  void resetBot() override;
  void botStep(float dt) override;

  std::array<engine::Sprite*, 3> placeSprites{};
  std::array<ActionPtr, 3> closedAnimations;
  std::array<PlaceActions, 3> placeAnimations;
  std::array<engine::Sprite*, 3> flashSprites{};
  ActionPtr downAnimationA;
  ActionPtr downAnimationB;
  RatingMarks ratingMarks;
  unsigned targetSound = 0;
  int roundNumber = 0;
  int hitCount = 0;
  int reactionTime = 0;
  bool roundDone = false;

  TargetBot bot;
};

}  // namespace quillop
