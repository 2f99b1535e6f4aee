// Level 5, egg under the cups: a magician shows the egg under one of three
// cups and shuffles them with a scripted run of swaps and feints that gets
// faster every round; the player then taps the cup that hides the egg. A
// wrong guess or running out of time ends the level with the rounds won.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "game/levels/ShellBot.h"

namespace quillop {

class LevelLayer5 : public LevelLayer {
 public:
  using ActionPtr = engine::RefPtr<engine::Action>;
  // Tag of the move animations re-timed to the round's speed.
  static constexpr int kSpeedMark = 1;

  static engine::RefPtr<engine::Scene> scene();

  LevelLayer5();
  ~LevelLayer5() override;

  void onEnter() override;

  void setEggIndex0();
  void setEggIndex1();
  void setEggIndex2();
  void hideEgg();
  void playLookUp();
  void playLookDown();
  void playSwapSound();
  void showRoundLabel();
  void showGameOverLabel();
  void prepare();
  void showTime();
  // The body of a round once its script is drawn.
  void showScript(size_t index);
  void actionDone();
  void showRightAnswer();
  void gameOver();

  void startGame() override;
  void bottomButtonClicked(engine::Sprite* sender) override;
  void refreshScoreLabel() override;
  void refreshTimeLabel() override;

  int egg() const { return eggIndex; }
  bool answering() const { return canAnswer; }
  float speed() const { return swapSpeed; }
  size_t script() const { return scriptIndex; }
  int rounds() const { return score; }
  const engine::Sprite* eggPicture() const { return eggSprite; }
  const engine::Sprite* countdown() const { return countdownSprite; }
  const engine::Sprite* shuffler() const { return shufflerSprite; }
  const engine::LabelTTF* title() const { return titleLabel; }
  const engine::LabelTTF* number() const { return numberLabel; }
  const std::vector<ActionPtr>& shuffleScript(size_t index) const { return shuffleScripts[index]; }
  const engine::Action* lookAnimation(int cup) const { return lookAnimations[static_cast<size_t>(cup)].get(); }
  const std::string& scoreText() const { return scoreLabel->getString(); }

 private:
  void placeEgg(int cup);
  void showBanner(const char* title, const std::string& number);
  void buildShuffleScripts();
  ActionPtr moveAnimation(std::string_view move) const;
  void resetBot() override;
  void botStep(float dt) override;

  float swapSpeed = 1.0f;
  int eggIndex = 0;
  bool canAnswer = false;
  size_t scriptIndex = 0;
  size_t movesShown = 0;
  engine::Sprite* shufflerSprite = nullptr;
  engine::RefPtr<engine::SpriteFrame> restingFrame;
  // The board, the egg and the cups, fitted to the screen.
  engine::Node* playField = nullptr;
  engine::Sprite* boardSprite = nullptr;
  engine::Sprite* eggSprite = nullptr;
  engine::Sprite* countdownSprite = nullptr;
  engine::LabelTTF* titleLabel = nullptr;
  engine::LabelTTF* numberLabel = nullptr;

  ActionPtr startAnimation;
  std::array<ActionPtr, 3> holdAnimations;
  std::array<ActionPtr, 3> releaseAnimations;
  std::array<ActionPtr, 3> lookAnimations;
  std::array<ActionPtr, 3> noSwapAnimations;
  std::array<ActionPtr, 9> swapAnimations;
  ActionPtr countdownAnimation;
  ActionPtr lookUpCall;
  ActionPtr swapSoundCall;
  std::array<std::vector<ActionPtr>, 18> shuffleScripts;

  ShellBot bot;
};

}  // namespace quillop
