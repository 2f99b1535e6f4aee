// The tally after every finished game, in both modes: grades the result,
// saves what it earns at once, then counts it up on the grade bar and hands
// over to the win screen, the arcade screen or the fail screen.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace quillop {

class CalcScoreLayer : public engine::Layer {
 public:
  // The score is the mini-game's result as text; it must read as a number.
  static engine::RefPtr<engine::Scene> scene(const std::string& score);
  explicit CalcScoreLayer(const std::string& score);
  ~CalcScoreLayer() override;

  void onEnter() override;

  virtual void calcAnimate(float);
  virtual void scoreLabelAnimate(float);
  virtual void playSound(float);
  virtual void newRecord(float);
  virtual void playCoinSound();
  virtual void hiSoure(float);
  virtual void showWinLayer(float);
  virtual void showFailLayer(float);

  std::string scoreString;
  int rank = 0;
  bool isNewRecord = false;
  int tallyValue = 0;
  engine::RefPtr<engine::Sprite> background;
  engine::RefPtr<engine::Sprite> loadingSpinner;
  engine::RefPtr<engine::LabelTTF> calculatingLabel;
  engine::RefPtr<engine::Texture> calcTexture;
  engine::RefPtr<engine::Sprite> rankBar;
  engine::RefPtr<engine::Sprite> rankMarker;
  engine::RefPtr<engine::LabelBMFont> tallyLabel;
  int gradeSoundIndex = 0;

 private:
  void grade();
  // The tally's texts lie along the tilted bar and slide in from the right.
  engine::RefPtr<engine::LabelBMFont> addSlidingText(const std::string& text, engine::Vec2 at, float scale,
                                                     engine::Vec2 anchor, float slide, float duration);
  void showCoinAward();
};

}  // namespace quillop
