// Level 4, keep the beer from spilling: the glass keeps turning on its own
// and the player tilts the device to turn it back. Every lean past 15 degrees
// spills beer for good; when the glass is empty the drinker falls over. The
// score is the time survived.
#pragma once

#include <string>

#include "engine/action/Action.h"
#include "engine/input/Accelerometer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/TiltBot.h"

namespace quillop {

class LevelLayer4 : public LevelLayer {
 public:
  static engine::RefPtr<engine::Scene> scene();

  LevelLayer4();

  void masked_sprite();
  void enabledAccelerometer();
  void playDong();
  void setWaterCanDrop();
  void gameOver();

  void startGame() override;
  void didAccelerate(const engine::Acceleration& reading) override;
  void update(float dt) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void bottomButtonClicked(engine::Sprite* sender) override;

  // What the tally gets for a round of `timeUnits` (1000 to the second):
  // whole seconds, cut down.
  static std::string resultText(int timeUnits);

  // The clock as shown: seconds, then hundredths.
  std::string shownTime() const { return scoreLabel->getString() + "." + subLabel->getString(); }
  float beerLine() const { return beerLevel; }
  float readings() const { return driftCount; }
  bool dropAllowed() const { return canDrop; }
  int timeUnits() const { return score; }
  // The glass's lean in degrees (positive leans right).
  float glassLean() const { return maskCupSprite->getRotation(); }
  engine::Sprite* maskCup() const { return maskCupSprite; }
  engine::Sprite* fingers() const { return fingerSprite; }
  engine::Sprite* glass() const { return glassSprite; }
  engine::Sprite* body() const { return bodySprite; }

 private:
  bool spill(float lean);
  void makeDrop(float lean);
  void fallOver();
  void turnGlass(float degrees);
  void resetBot() override;
  void botStep(float dt) override;

  engine::Sprite* bodySprite = nullptr;
  engine::Sprite* headSprite = nullptr;
  engine::Sprite* browSprite = nullptr;
  engine::RefPtr<engine::Action> browAnimation;
  engine::Sprite* upperArmSprite = nullptr;
  engine::Sprite* forearmSprite = nullptr;
  engine::Sprite* glassSprite = nullptr;
  engine::Sprite* fingerSprite = nullptr;
  engine::Sprite* leftLipMarker = nullptr;
  engine::Sprite* rightLipMarker = nullptr;
  engine::Sprite* maskCupSprite = nullptr;
  engine::Sprite* beerSprite = nullptr;
  engine::RefPtr<engine::Action> dropAnimation;
  float beerLevel = 100;
  const engine::Vec2 parkedPosition{-1000, -1000};
  float tiltStep = 0.4f;
  float driftCount = 0;
  bool canDrop = true;
  float sinceLastTilt = 0;

  TiltBot bot;
};

}  // namespace quillop
