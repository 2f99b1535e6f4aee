// What the mini-game framework's tests share: a fresh director on the
// recording audio, a saved-data folder of the test's own, and a made-up
// current level "99" whose mini-game is ProbeLevel.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/core/Level.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/PlayField.h"
#include "tests/game/FreshGameTest.h"

namespace quillop::testing {

// A mini-game that records what the base hands it. Its bottom buttons are
// 100 x 100 (the made-up level has no button pictures), and its own start
// begins a tick 2 s later, as a real mini-game's play timer would.
class ProbeLevel : public LevelLayer {
 public:
  static inline int alive = 0;
  ProbeLevel();
  ~ProbeLevel() override { --alive; }

  void bottomButtonClicked(engine::Sprite* sender) override { clickedTags.push_back(sender->getTag()); }
  void startGame() override;

  // The counters a round changes, so restarts can be seen resetting them.
  void dirtyTheRound() {
    score = 7;
    subValue = 3;
    timeValue = 1.5f;
  }
  int currentScore() const { return score; }
  int currentSubValue() const { return subValue; }
  float currentTime() const { return timeValue; }
  std::string scoreText() const { return scoreLabel->getString(); }
  std::string subText() const { return subLabel->getString(); }
  std::string timeText() const { return timeLabel->getString(); }
  bool clockShown() const { return timeLabel->isVisible(); }
  engine::Node* clock() const { return timeLabel; }
  engine::Node* board() const { return scoreBoard; }
  engine::Node* background() const { return backgroundSprite; }
  using LevelLayer::botTapButton;
  using LevelLayer::showMilliseconds;
  using LevelLayer::showPoints;
  using LevelLayer::showStopwatch;
  using LevelLayer::useMillisecondsBoard;
  using LevelLayer::usePointsBoard;
  using LevelLayer::useStopwatchBoard;
  engine::Node* scoreNode() const { return scoreLabel; }
  engine::Node* unitNode() const { return subLabel; }
  void loseInstantly(int type) {
    instantOutType = type;
    instantOutAnimate();
  }

  PlayField* fieldReaching(float playHeight) { return addPlayField(playHeight); }

  std::vector<int> clickedTags;
  int starts = 0;
  int ticks = 0;
};

class FrameworkTest : public FreshGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The current level becomes "NAME" with that many bottom buttons.
  static void useLevel(const std::string& name, int buttonCount, std::vector<std::string> brief = {"one", "two"});
  // The catalogue's own level NAME becomes current, its guide already seen.
  static void useCatalogueLevel(const std::string& name);
  // Runs the scene as the running one, applied at once.
  static void show(engine::RefPtr<engine::Scene> scene);
  // Runs a new ProbeLevel scene and returns its layer.
  ProbeLevel* startProbe();
  static std::string runningLayerClass();
  static engine::Node* runningLayer();
  // The design point at the centre of a node.
  static engine::Vec2 centreOf(const engine::Node* node);
  // Children of `parent` of class T.
  template <class T>
  static std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> out;
    for (const auto& child : parent->getChildren()) {
      if (auto* t = dynamic_cast<T*>(child.get())) out.push_back(t);
    }
    return out;
  }

  engine::StepDriver driver;

 private:
  Level savedLevel;
  int savedArcade = 0;
  int savedPosition = 0;
};

// The opening lasts 1.91 s: 115 steps reach it, 114 do not.
inline constexpr int kStepsBeforePlay = 114;

}  // namespace quillop::testing
