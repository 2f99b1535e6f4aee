// Level 3, kissing behind the teacher's back: every tap on the bottom button
// is a kiss worth two points, for 20 s of clock; every few seconds the
// teacher turns from the blackboard and looks for a second, and a tap while
// the teacher looks is caught, an instant loss.
#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/KissBot.h"

namespace quillop {

class LevelLayer3 : public LevelLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();

  LevelLayer3();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void refreshScoreLabel() override;

  void teacherTurnRound();
  void teacherAngry();
  void teacherNormal();
  void instantOut();

  int points() const { return score; }
  float clock() const { return timeValue; }
  bool teacherLooksAway() const { return teacherBusy; }
  // What a player sees of the teacher's turn: the turning face is up from
  // the warning to the end of the look.
  bool teacherTurning() const { return turningFace->isVisible(); }
  bool caught() const { return angryTeacher->isVisible(); }
  const engine::Sprite* head() const { return teacherHead; }
  const engine::Sprite* eye() const { return teacherEye; }
  const engine::Sprite* face() const { return turningFace; }
  const engine::Sprite* mouth() const { return teacherMouth; }
  const engine::Sprite* kiss() const { return kissSprite; }
  const engine::Sprite* pupils() const { return kid; }
  const engine::Sprite* temper() const { return temperHolder; }

 private:
  // The teacher as at the start: facing the board, writing and talking.
  void faceTheBoard();
  void mirrorTheTeacher(bool looking);
  void resetBot() override;
  void botStep(float dt) override;

  engine::Sprite* kid = nullptr;
  engine::Sprite* girlFinger = nullptr;
  engine::Sprite* girlFoot = nullptr;
  engine::Sprite* girlEye = nullptr;
  engine::Sprite* boyEye = nullptr;
  engine::Sprite* kissSprite = nullptr;
  engine::Sprite* teacherBody = nullptr;
  engine::Sprite* teacherHead = nullptr;
  engine::Sprite* teacherEye = nullptr;
  engine::Sprite* teacherMouth = nullptr;
  engine::Sprite* turningFace = nullptr;
  engine::Sprite* angryTeacher = nullptr;
  engine::Sprite* chalk = nullptr;
  engine::Sprite* temperHolder = nullptr;
  engine::RefPtr<engine::Action> temperAnimation;
  bool teacherBusy = true;

  KissBot bot;
};

}  // namespace quillop
