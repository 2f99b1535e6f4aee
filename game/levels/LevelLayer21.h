// Level 21, the pumpkin's power meter: in each of six throws a line sweeps
// along the meter, faster every time, and a tap stops it. The further right
// it stops the further the pumpkin jumps along the ruler; the max zone at the
// right end gives full points, past it nothing, and a line left to run out
// loses at once. The zone shrinks every throw. The points / 10 are the result.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/RatingMarks.h"
#include "game/levels/MeterBot.h"

namespace quillop {

class LevelLayer21 : public LevelLayer {
 public:
  static constexpr int kThrows = 6;
  // The max zone's left edge, and the meter's own (unscaled) width of it.
  static constexpr float kZoneLeft = 453;
  static constexpr float kZoneWidth = 88;

  static engine::RefPtr<engine::Scene> scene();
  // Points of a stop at x on throw k (1..6): 0 past the zone's right end,
  // 100 from its left edge on, else the share of the way to it.
  static int pointsFor(float x, int throwNumber);
  // The grade a throw's points earn.
  static Rating ratingFor(int points);

  LevelLayer21();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;

  void moveLine();
  void canAnswer();
  void playGoodSound();

  int throwsStarted() const { return throwCount; }
  int lastPoints() const { return throwPoints; }
  int points() const { return score; }
  const engine::Sprite* line() const { return meterLine; }
  const engine::Sprite* zone() const { return maxZone; }
  const engine::Sprite* pumpkinSprite() const { return pumpkin; }
  const engine::Sprite* rulerSprite() const { return ruler; }
  const RatingMarks& marks() const { return ratingMarks; }
  const std::string& scoreText() const { return scoreLabel->getString(); }

 private:
  void resetBot() override;
  void botStep(float dt) override;

  engine::Node* playField = nullptr;
  engine::Sprite* pumpkin = nullptr;
  engine::Sprite* meterLine = nullptr;
  engine::Sprite* meterBackground = nullptr;
  engine::Sprite* maxZone = nullptr;
  engine::Sprite* ruler = nullptr;
  RatingMarks ratingMarks;
  int throwCount = 0;
  int throwPoints = 0;

  MeterBot bot{21, {}};
};

}  // namespace quillop
