// The base of every mini-game: background, HUD (clock, score board, pause and
// restart), bottom answer buttons, the one-time guide, the ready/go opening,
// pause and restart, and the instant-loss sequence. A round ends either by
// handing its result text to the tally (showTally) or by instantOutAnimate.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/core/AlertView.h"
#include "game/framework/BotAttention.h"

namespace quillop {

class PlayField;

enum InstantOutType {
  InstantOutMistake = 0,
  InstantOutTimeout = 1,
};

class LevelLayer : public engine::Layer, public AlertViewDelegate {
 public:
  // Tag of the coin-charge marks, removed by the next startGame.
  static constexpr int kCoinMarkTag = -100;

  // Bottom-button x for button `index` of `count`: 3 buttons sit at 0, 215,
  // 430; any other count splits the width evenly.
  static int bottomButtonX(int index, int count);
  // Pauses (mode 0) or resumes (mode 1) the timers and actions of a running
  // node and of all its descendants.
  static void operateAllSchedulerAndActions(engine::Node* node, int mode);

  LevelLayer();
  ~LevelLayer() override;

  // --- operations mini-games override, in this order ---
  virtual void bottomButtonClicked(engine::Sprite* sender);
  virtual void refreshTimeLabel();
  virtual void refreshScoreLabel();
  virtual void pauseMenuClicked(engine::MenuItem* sender);
  virtual void refreshMenuClicked(engine::MenuItem* sender);
  virtual void startGame();
  virtual void playGame();
  void alertViewClickedButtonAtIndex(AlertView* alert, int index) override;

  // Mini-games with a bot (for scripts) play themselves while it is on: the
  // bot's botStep runs every step from a timer of the layer's own.
  void setBotEnabled(bool enabled);
  bool isBotEnabled() const { return botEnabled_; }
  // How closely the bot watches (BotAttention): 1, the default, is the bot
  // at its best; its dozes come from `seed`.
  void setBotSkill(double skill, unsigned seed);
  // The one-time guide is up, waiting for a tap anywhere.
  bool isGuideShowing() const { return guideShowing_; }

  // The bottom button whose box holds `point` (layer space), the first in
  // index order, or null.
  engine::Sprite* bottomButtonAt(engine::Vec2 point) const;

  void guideItemClicked(engine::MenuItem* sender);
  void whistle();
  void instantFail(float);
  void instantOutAnimate();
  void instantOutDetail();
  void minusCoinAnimate();
  void disableTouch();

  void onEnter() override;
  void onExit() override;
  void registerWithTouchDispatcher() override;
  bool touchBegan(engine::Touch* touch) override;

  bool playing() const { return isPlaying; }
  const std::string& scoreText() const { return scoreLabel->getString(); }
  engine::MenuItem* pauseButton() const { return pauseItem; }
  engine::MenuItem* restartButton() const { return refreshItem; }
  const std::vector<engine::RefPtr<engine::Sprite>>& buttons() const { return bottomButtons; }

 protected:
  // Starts the bot's timer when the bot is on; a round's start calls it again,
  // since startGame cancels every timer.
  void startBot();
  // The node a mini-game's play goes in, added to the layer: it fits the
  // visible width and, for play that reaches `playHeight` points over the
  // visible bottom, stays under the HUD's column of restart, pause and clock.
  // The bottom buttons follow its scale.
  PlayField* addPlayField(float playHeight = 0);
  virtual void resetBot() {}
  virtual void botStep(float) {}
  // A bot's finger down and up on bottom button `index`, through the touch
  // dispatcher as a player's finger; each button has a finger of its own.
  void botTapButton(size_t index);

  // The score board's layouts. Points: "00" with the unit "PTS", the board
  // slid left so only the count shows.
  void usePointsBoard();
  void showPoints(int points);
  // Stopwatch: seconds and hundredths of a count of thousandths, the board
  // slid further left.
  void useStopwatchBoard();
  void showStopwatch(int thousandths);
  // Raises the score board, the restart and pause buttons and the clock over
  // play drawn at `z` or below, for levels whose play flies up under them.
  void raiseHudAbove(int z);
  // Slides the score board left past the visible edge by that many of its
  // own points, so that only its counter shows.
  void slideScoreBoard(float boardPoints);
  // Milliseconds: "0000" with the unit "MS", at the given label positions.
  void useMillisecondsBoard(engine::Vec2 valueAt, engine::Vec2 unitAt);
  void showMilliseconds(int ms);

  // One tick of a clock that counts down: timeValue falls by `seconds`
  // (computed in double precision, stored as a float) and timeLabel shows it
  // with "%.1f". True once it reached 0, when the label reads "0.0".
  bool countDownClock(double seconds);

  engine::Sprite* backgroundSprite = nullptr;
  float timeValue = 10.0f;
  engine::LabelBMFont* timeLabel = nullptr;
  engine::Sprite* scoreBoard = nullptr;
  int score = 0;
  engine::LabelBMFont* scoreLabel = nullptr;
  int subValue = 0;
  engine::LabelBMFont* subLabel = nullptr;
  engine::Sprite* readySprite = nullptr;
  engine::Sprite* goSprite = nullptr;
  engine::RefPtr<engine::Texture> missTexture;
  engine::MenuItem* pauseItem = nullptr;
  engine::MenuItem* refreshItem = nullptr;
  bool isPlaying = false;
  std::vector<engine::RefPtr<engine::Sprite>> bottomButtons;
  engine::Sprite* instantOutSprite = nullptr;
  int instantOutType = InstantOutMistake;

 private:
  bool botEnabled_ = false;
  BotAttention botAttention_;
  bool guideShowing_ = false;
  void buildHud();
  void placeHudColumn();
  void buildBottomButtons();
  void showGuide();
  void runOpening();
  void playMusic();
};

}  // namespace quillop
