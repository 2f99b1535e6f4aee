// Level 18, serving the fans: fifteen fans walk up to the star one after
// another, each wanting a photo, an autograph or a handshake, which their
// pose shows. The matching bottom button serves them; a wrong one makes the
// fan hit the star and loses at once, and so does a fan kept waiting too
// long. The result is the average reaction time: the less the better.
#pragma once

#include <array>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/AnswerBot.h"

namespace quillop {

class LevelLayer18 : public LevelLayer {
 public:
  enum Wish { WishPhoto = 0, WishAutograph = 1, WishHandshake = 2 };
  static constexpr int kFans = 15;
  static constexpr int kMsPerTick = 17;
  // A fan waits at most this long, in clock units.
  static constexpr int kLongestWait = 9981;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer18();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;

  void bearComing();
  void photoRay();
  void photoBearBack();
  void signBearBack();
  void handsBearBack();
  void playHitSound();
  void instantOut();

  int fansCalled() const { return fanCount; }
  int wish() const { return fanWish; }
  int reaction() const { return reactionTime; }
  int totalReaction() const { return score; }
  bool waitingForAnswer() const { return awaitingAnswer; }
  const std::string& clockText() const { return scoreLabel->getString(); }
  const engine::Sprite* fanSprite() const { return fan; }
  const engine::Sprite* flash() const { return flashHolder; }

 private:
  // What one kind of fan does: how it walks and waits.
  struct FanMoves {
    engine::RefPtr<engine::Action> walk;
    engine::RefPtr<engine::Action> wait;
  };

  void walkOff(Wish kind);
  void resetBot() override;
  void botStep(float dt) override;

  engine::Sprite* star = nullptr;
  engine::Sprite* fan = nullptr;
  engine::Sprite* flashHolder = nullptr;
  int fanCount = 0;
  int fanWish = WishPhoto;
  int reactionTime = 0;
  bool awaitingAnswer = false;

  engine::RefPtr<engine::Action> starNormal;
  engine::RefPtr<engine::Action> starPhoto;
  engine::RefPtr<engine::Action> starSign;
  engine::RefPtr<engine::Action> starHands;
  engine::RefPtr<engine::Action> starHit;
  engine::RefPtr<engine::Action> fanHit;
  engine::RefPtr<engine::Action> photoStart;
  engine::RefPtr<engine::Action> flashAnimation;
  engine::RefPtr<engine::Action> signing;
  engine::RefPtr<engine::Action> handsShake;
  // By wish: photoWalk/photoWait, signWalk/signGive, handsWalk/handsWait.
  std::array<FanMoves, 3> moves;

  AnswerBot bot{{.thinkAtLeast = 0.35f, .thinkAtMost = 0.35f}};
};

}  // namespace quillop
