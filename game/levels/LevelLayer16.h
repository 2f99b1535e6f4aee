// Level 16, the volcano arrows: a column of arrows stands in a lava tower;
// the bottom button that matches the lowest arrow clears it, shifts the
// column down and raises the pressure meter, while a wrong one drops the
// meter back to the start. The 46th right press in a row makes the volcano
// erupt, and the time taken is the result: the less the better.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/AnswerBot.h"

namespace quillop {

class LevelLayer16 : public LevelLayer {
 public:
  static constexpr int kArrowTag = 100;
  static constexpr int kColumnDepth = 50;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer16();
  ~LevelLayer16() override;

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;

  void resetArrow();
  void gameOver();

  // The kind (0..2) of the arrow to match, or -1 before the column stands.
  int lowestKind() const;
  bool live() const { return buttonsLive; }
  bool alarm() const { return alarmOn; }
  float pressure() const { return meterFill->getScaleY(); }
  int milliseconds() const { return score; }
  const std::string& secondsText() const { return scoreLabel->getString(); }
  const std::string& hundredthsText() const { return subLabel->getString(); }
  const std::vector<engine::Sprite*>& column() const { return arrows; }
  // The play stands in it.
  const engine::Node* field() const { return playField; }
  int matched() const { return currentArrow; }
  const engine::Sprite* meter() const { return meterFill; }
  const engine::Texture* redMeter() const { return meterRedTexture.get(); }
  const engine::Sprite* fireSprite() const { return fire; }
  const engine::Sprite* volcanoSprite() const { return volcano; }
  bool volcanoRuns(const engine::Action* action) const;
  const engine::Action* stage(int n) const { return volcanoStages[static_cast<size_t>(n)].get(); }
  const engine::Action* idle() const { return volcanoIdle.get(); }
  const engine::Action* erupting() const { return eruption.get(); }

 private:
  engine::Sprite* addArrow(engine::Vec2 at);
  void restartOn(engine::Sprite* sprite, const engine::RefPtr<engine::Action>& action);
  void erupt();
  void resetBot() override;
  void botStep(float dt) override;

  engine::Node* playField = nullptr;
  std::array<engine::RefPtr<engine::Texture>, 3> arrowTextures;
  std::vector<engine::Sprite*> arrows;
  int currentArrow = 0;
  bool buttonsLive = false;
  bool alarmOn = false;
  engine::Sprite* meterFill = nullptr;
  engine::Sprite* meterFrame = nullptr;
  engine::RefPtr<engine::Texture> meterRedTexture;
  engine::RefPtr<engine::Texture> meterYellowTexture;
  engine::Sprite* volcano = nullptr;
  engine::Sprite* fire = nullptr;
  engine::Sprite* bombHolder = nullptr;
  engine::Sprite* magma3 = nullptr;

  engine::RefPtr<engine::Action> volcanoIdle;
  // volcanoStage1 .. volcanoStage4 at 0 .. 3.
  std::array<engine::RefPtr<engine::Action>, 4> volcanoStages;
  engine::RefPtr<engine::Action> eruption;
  engine::RefPtr<engine::Action> fireAnimation;
  engine::RefPtr<engine::Action> bombAnimation;
  engine::RefPtr<engine::Action> magmaBurst;
  engine::RefPtr<engine::Action> cloudDrift;

  AnswerBot bot{{.thinkAtLeast = 0.22f, .thinkAtMost = 0.22f, .betweenTaps = 0.22f}};
};

}  // namespace quillop
