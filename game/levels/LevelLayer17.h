// Level 17, bomb defusal: four waves of three time bombs. Each bottom button
// stops the clock of the bomb above it; what is left on a stopped clock is
// the player's for that bomb, and the less the better. A clock that reaches
// zero blows its bomb up and the round is lost at once. The result is the
// average time left per bomb, in seconds with two decimals.
#pragma once

#include <array>
#include <string>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/RatingMarks.h"

namespace quillop {

class LevelLayer17 : public LevelLayer {
 public:
  static constexpr int kLeft = 0;
  static constexpr int kMiddle = 1;
  static constexpr int kRight = 2;

  static engine::RefPtr<engine::Scene> scene();
  static std::string timeFormat(int ms);
  static std::string scoreFormat(int ms);
  // The mark a stopped bomb earns by what is left on its clock.
  static Rating stopRating(int msLeft);

  LevelLayer17();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshTimeLabel() override;
  void refreshScoreLabel() override;

  void prepareBomb();
  void hideScore();
  void gameOverLeft();
  void gameOverMiddle();
  void gameOverRight();
  void instantOut();
  void gameOver();
  void playCountSound();
  void playBombSound();

  int bombWave() const { return wave; }
  int remaining(int side) const { return sides[side].remaining; }
  bool stopped(int side) const { return sides[side].stopped; }
  int totalLeft() const { return score; }
  bool counting() const { return isCounting; }
  // Puts the three clocks at these times, as if they had run down to them.
  void setRemaining(const std::array<int, 3>& ms);

  const engine::Sprite* bomb(int side) const { return sides[side].bomb; }
  const engine::LabelBMFont* greenClock(int side) const { return sides[side].greenClock; }
  const engine::LabelBMFont* redClock(int side) const { return sides[side].redClock; }
  const engine::Sprite* hover(int side) const { return sides[side].hover; }
  const engine::LabelTTF* resultText(int side) const { return sides[side].resultText; }
  const engine::Sprite* gradeMark(int side, Rating rating) const { return sides[side].marks.word(rating); }
  const engine::Sprite* explosion(int side) const { return sides[side].explosion; }
  const engine::Sprite* deathMark() const { return deathSprite; }

 private:
  float bombsWaitY() const;
  struct Side {
    engine::Sprite* bomb = nullptr;
    engine::LabelBMFont* greenClock = nullptr;
    engine::LabelBMFont* redClock = nullptr;
    engine::Sprite* hover = nullptr;
    engine::Sprite* explosion = nullptr;
    engine::LabelTTF* resultText = nullptr;
    RatingMarks marks;
    int remaining = 0;
    bool stopped = false;
  };

  void addBomb(int side);
  void resetBombs();
  void countDown(float dt);
  bool anyClockOut() const;
  void showClocks();
  void stopBomb(int side);
  void explode(int side);
  void gameOverAt(int side);
  void botStep(float dt) override;

  std::array<Side, 3> sides;
  engine::Sprite* deathSprite = nullptr;
  // The bombs, their buttons' marks and results, fitted to the screen.
  PlayField* playField = nullptr;
  int wave = 0;
  bool isCounting = false;
};

}  // namespace quillop
