// The fail results: the fall and its sounds, the skip rule, the score lines,
// the arcade hearts and where each button leads in either mode.
#include "game/app/LoadingScene.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/screens/FailLayer.h"
#include "tests/game/screens/ScreenTest.h"

namespace quillop {
namespace {

// The kid and the wall land, then the buttons come.
constexpr float kDetailShownAfter = 0.7f;

// showFail waits until the fall is over, because the buttons do not exist before that. The arcade
// flag, failure count and current level must be set before it is called, since the screen is built
// from them.
class FailLayerTest : public ScreenTest {
 protected:
  void showFail(const std::string& score = "3") {
    show(FailLayer::scene(score));
    driver.wait(kDetailShownAfter);
  }
  static void startArcadeRun(int failures) {
    levels().isArcade = 1;
    Common::saveDataByKeyValue(keys::kArcadeFailed, std::to_string(failures));
  }
};

TEST_F(FailLayerTest, TheWallLandsThenTheDropAndAThirdOfASecondLaterTheShout) {
  show(FailLayer::scene("3"));
  int steps = 1;
  // The limit of 120 steps ends the loop if the sound never comes. No retry button may appear on
  // the way down.
  while (sound->started().empty() && steps < 120) {
    EXPECT_EQ(shownButton("replay_button.png"), nullptr);
    driver.step();
    ++steps;
  }
  // A 0.3 s wait and a 0.3 s drop.
  EXPECT_EQ(steps, 36);
  EXPECT_EQ(sound->started(), std::vector<std::string>{"failDrop.mp3"});
  EXPECT_EQ(shownSprites("fall_wall.png").at(0)->getPosition(), engine::Vec2(320, 668));
  EXPECT_NE(shownButton("replay_button.png"), nullptr);
  // At sixty steps a second the shout comes 0.3 s after the drop: 17 steps are still too early,
  // and the 18th starts it.
  driver.step(17);
  EXPECT_EQ(sound->started().size(), 1u);
  driver.step();
  EXPECT_EQ(sound->started(), (std::vector<std::string>{"failDrop.mp3", "failShout.mp3"}));
}

TEST_F(FailLayerTest, TheKidFallsToJustAboveTheVisibleBottom) {
  // The frame size changes the visible area, so it is set before the screen is built, and the
  // landing point is measured from the visible origin instead of from 0.
  engine::Director::shared().setFrameSize({852, 1136});
  show(FailLayer::scene("3"));
  driver.wait(0.5f);
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  EXPECT_EQ(shownSprites("fall_kid.png").at(0)->getPosition(), engine::Vec2(320, oy + 185));
}

// The retry position depends on its neighbours: at x 470 it shares the row with skip, and at 320
// it stands alone in the centre. In a run it sits higher, at 678.
struct SkipCase {
  const char* situation;
  bool arcade;
  int current;  // from the end when negative: -1 is the last level of the list
  bool nextOpen;
  bool skipShown;
  engine::Vec2 retry;
};

class FailSkipRule : public FailLayerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(FailSkipRule, SkipShowsOnlyWhileTheNextLevelIsClosedInStagePlay) {
  const SkipCase& c = GetParam();
  // A negative index counts back from the end, so -1 gives lastIndex() and -2 the level before it.
  makeCurrent(c.current < 0 ? lastIndex() + 1 + c.current : c.current);
  // nextLevel follows from the current level, so makeCurrent has to run first.
  if (c.nextOpen) Common::saveDataByKeyValue(keys::levelState(levels().nextLevel.name), "1");
  if (c.arcade) startArcadeRun(1);
  showFail();
  EXPECT_EQ(shownButton("skip_button.png") != nullptr, c.skipShown) << c.situation;
  ASSERT_NE(shownButton("replay_button.png"), nullptr) << c.situation;
  EXPECT_EQ(shownButton("replay_button.png")->getPosition(), c.retry) << c.situation;
}

// The last level has no next one to open, so it gets no skip although nothing is marked open. The
// level before it still has one and does.
INSTANTIATE_TEST_SUITE_P(
    Situations, FailSkipRule,
    ::testing::Values(SkipCase{"stage, next closed", false, 0, false, true, {470, 518}},
                      SkipCase{"stage, next open", false, 0, true, false, {320, 518}},
                      SkipCase{"stage, last level", false, -1, false, false, {320, 518}},
                      SkipCase{"stage, before the last", false, -2, false, true, {470, 518}},
                      SkipCase{"arcade, next closed", true, 0, false, false, {320, 678}}));

// Both lines join a localized caption, the number and the level's unit. The next level is closed
// here, so all four buttons show, and hearts are left to arcade runs.
TEST_F(FailLayerTest, StagePlayShowsTheScoreAgainstThePassMark) {
  showFail("12");
  const Level& level = levels().currentLevel;
  EXPECT_TRUE(labelShown(Common::getLocalString("your_score") + "12 " + level.scoreUnit));
  EXPECT_TRUE(labelShown(Common::getLocalString("least_score") + level.targetText + " " + level.scoreUnit));
  for (const char* file : {"button_home.png", "button_list.png", "replay_button.png", "skip_button.png"}) {
    EXPECT_NE(shownButton(file), nullptr) << file;
  }
  EXPECT_TRUE(shownSprites("heart1.png").empty());
}

// The full hearts are four less the failures: one failure leaves three, and the fourth leaves
// none.
struct HeartCase {
  int failures;
  size_t fullHearts;
};

class FailHearts : public FailLayerTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(FailHearts, ShowTheFailuresLeftOverThreeEmptyOnes) {
  startArcadeRun(GetParam().failures);
  showFail("");
  const std::vector<engine::Sprite*> empty = shownSprites("heart1.png");
  const std::vector<engine::Sprite*> full = shownSprites("heart2.png");
  ASSERT_EQ(empty.size(), 3u);
  ASSERT_EQ(full.size(), GetParam().fullHearts);
  // Full hearts lie exactly over the empty ones and fill from the left, at x 220, 320 and 420.
  for (size_t k = 0; k < empty.size(); ++k) EXPECT_EQ(empty[k]->getPosition(), engine::Vec2(220.0f + 100 * k, 578));
  for (size_t k = 0; k < full.size(); ++k) EXPECT_EQ(full[k]->getPosition(), engine::Vec2(220.0f + 100 * k, 578));
  EXPECT_NE(shownButton("button_home.png"), nullptr);
  // A run offers neither the list nor a skip, so the only ways on are home and retry.
  EXPECT_EQ(shownButton("button_list.png"), nullptr);
  EXPECT_EQ(shownButton("skip_button.png"), nullptr);
  EXPECT_FALSE(labelShown(Common::getLocalString("your_score") + " " + levels().currentLevel.scoreUnit));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailHearts,
                         ::testing::Values(HeartCase{1, 3}, HeartCase{2, 2}, HeartCase{3, 1}, HeartCase{4, 0}));

struct RetryCase {
  bool arcade;
  int failures;
  const char* screen;
};

class FailRetry : public FailLayerTest, public ::testing::WithParamInterface<RetryCase> {};

// Up to three failures retry goes back to the ready screen. With four the prompt opens inside the
// running scene, so the screen's class is still FailLayer, and the current level stays 4 in every
// case.
TEST_P(FailRetry, ReplaysTheLevelUnlessTheRunMustBePaidFor) {
  if (GetParam().arcade) startArcadeRun(GetParam().failures);
  makeCurrent(4);
  showFail();
  press("replay_button.png");
  EXPECT_EQ(screenClass(), GetParam().screen);
  EXPECT_EQ(levels().getCurrentLeve(), 4);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

// Past the fourth failure the continue prompt opens over the fail screen.
INSTANTIATE_TEST_SUITE_P(Modes, FailRetry,
                         ::testing::Values(RetryCase{false, 0, "ReadyLayer1"}, RetryCase{true, 1, "ReadyLayer1"},
                                           RetryCase{true, 3, "ReadyLayer1"}, RetryCase{true, 4, "FailLayer"}));

struct ListCase {
  bool arcade;
  int target;
};

class FailList : public FailLayerTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FailList, GoesThroughTheSplashToTheListOfTheMode) {
  levels().isArcade = GetParam().arcade;
  showFail();
  // A run hides the list button, but its handler still knows the run's list.
  dynamic_cast<FailLayer*>(screen())->backItemClicked(nullptr);
  // The handler only asks for the new scene; it takes over on the next frame.
  driver.step();
  auto* splash = dynamic_cast<LoadingScene*>(screen());
  ASSERT_NE(splash, nullptr) << screenClass();
  // Both modes pass through the same splash, so its target is what tells the two lists apart.
  EXPECT_EQ(splash->target, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Modes, FailList, ::testing::Values(ListCase{false, TargetMenuLayer}, ListCase{true, TargetArcadeMenuLayer}));

TEST_F(FailLayerTest, HomeGoesToTheHomeScreen) {
  showFail();
  press("button_home.png");
  EXPECT_EQ(screenClass(), "IntroLayer");
}

// The prompt is added to the running scene without replacing it, so the class does not change and
// only the click shows that the press arrived.
TEST_F(FailLayerTest, SkipOpensTheUseKeyPromptAndStaysOnTheFailScreen) {
  showFail();
  press("skip_button.png");
  EXPECT_EQ(screenClass(), "FailLayer");
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

}  // namespace
}  // namespace quillop
