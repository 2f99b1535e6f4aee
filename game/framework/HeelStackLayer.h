// The heel-stack game: a foot stands on a stack of heels and a hammer rides up
// and down beside it; any bottom button swings the hammer at its height. A
// blow in a heel's middle third knocks it out and drops what was above it; a
// blow near an edge tilts heels by 4 degrees, and a blow at the opposite edge
// straightens them. Knocking a heel out while another is tilted topples the
// foot, and hitting the foot loses. The time to clear the stack is the result.
// Each level that plays it gives its own numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/HeelBot.h"

namespace quillop {

class PlayField;

class HeelStackLayer : public LevelLayer {
 public:
  struct Numbers {
    // The pictures' prefix: "level_7" gives "level_7_heel.png" and so on.
    std::string art;
    int heelCount = 3;
    float heelHeight = 98;
    // Heel k stands at (heelX, B + lowestHeelY + heelHeight k).
    float heelX = 370;
    float lowestHeelY = 282;
    engine::Vec2 footHome{182, 525};
    engine::Vec2 hammerHome{93, 345};
    // The skirt's centre: its hem hangs 410 points below, and it reaches up
    // past the top of a shrunk field on the tallest phones.
    float topDecorationY = 1103;
    // One leg of the hammer's ride, up or down 400 points.
    float rideSeconds = 2;
    // The foot is hit when the blow lands this far above its sole.
    float footHitMargin = 170;
    // Whether the clock stops with the last heel, or runs on to the tally.
    bool clockStopsWithLastHeel = true;
  };

  // Blows are measured from here, above the visible bottom.
  static constexpr double kLowestBlow = 345;
  static constexpr float kRideHeight = 400;

  explicit HeelStackLayer(Numbers numbers);
  ~HeelStackLayer() override;

  void startGame() override;
  void resetHeel();
  void prepare();
  void bottomButtonClicked(engine::Sprite* sender) override;
  void hammerHit();
  void hammerStop();
  void heelFly(engine::Sprite* heel);
  void setCanHit();
  void showStar();
  void hideStar();
  void showAir();
  void hideAir();
  void playEffectDown();
  void playFallSound();
  void instantOut();
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;
  void gameOver();

  // What a player sees, for tests and the bot.
  const Numbers& numbers() const { return numbers_; }
  bool hitAllowed() const { return canHit; }
  const std::vector<engine::Sprite*>& stack() const { return heels; }
  // Heel k's rotation in whole degrees.
  int rotationOf(size_t k) const;
  // Heights above the visible bottom.
  float hammerHeight() const;
  float footHeight() const;
  const engine::Sprite* foot() const { return footSprite; }
  const engine::Sprite* hammer() const { return hammerSprite; }
  const engine::Sprite* swing() const { return swingSprite; }
  const engine::Sprite* star() const { return starSprite; }
  const engine::Sprite* air() const { return airSprite; }
  int clockUnits() const { return score; }
  const std::string& secondsText() const { return scoreLabel->getString(); }
  const std::string& hundredthsText() const { return subLabel->getString(); }
  void setBotSkill(HeelBot::Skill skill, unsigned seed) {
    bot.setSkill(skill, seed);
    bot.reset();
  }

 private:
  // Zones of blow heights: heel k's lower, middle and upper thirds, or above
  // the stack.
  enum class Third { Lower, Middle, Upper, Above };
  struct Zone {
    int heel;
    Third third;
  };
  Zone zoneAt(double h) const;
  void prepareLater(float);
  void gameOverLater(float);
  void applyZone(Zone zone);
  void hitFoot(float h);
  void tilt(int k, float degrees);
  void knockOut(int k);
  void topple();
  bool anyTilted() const;
  void resetBot() override;
  void botStep(float dt) override;

  Numbers numbers_;
  PlayField* playField = nullptr;
  std::vector<engine::Sprite*> heelSprites;
  std::vector<engine::Sprite*> heels;
  engine::Sprite* footSprite = nullptr;
  engine::Sprite* hammerSprite = nullptr;
  engine::Sprite* swingSprite = nullptr;
  engine::Sprite* starSprite = nullptr;
  engine::Sprite* airSprite = nullptr;
  engine::Sprite* topSprite = nullptr;
  engine::RefPtr<engine::Action> hammerRide;
  engine::RefPtr<engine::Action> swingAction;
  engine::RefPtr<engine::Action> footShake;
  bool canHit = false;

  HeelBot bot{71, {.timingSpreadSeconds = 0.012f, .lookSeconds = 0.3f}};
};

}  // namespace quillop
