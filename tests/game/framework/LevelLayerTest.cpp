// The mini-game base: the opening and what it locks, the guide, restart,
// bottom buttons and the instant loss in both modes.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/PauseLayer.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {
namespace {

using engine::Vec2;

class LevelLayerTest : public FrameworkTest {
 protected:
  // Where the HUD buttons sit with the full-height screen of the tests.
  static constexpr Vec2 kRestart{590, 1136 - 48};
  // These points fit a 640 x 1136 screen, where the right edge less 50 is 590. HudLayout below
  // checks the same buttons on other frame sizes, and a change of layout there has to be carried
  // over here.
  static constexpr Vec2 kPause{590, 1136 - 138};
  static Vec2 buttonPoint(const ProbeLevel* game, int index) { return centreOf(game->buttons()[index]); }
};

// At 60 steps a second, 114 steps are 1.90 s and 115 are about 1.917 s, so the two checks close in
// on the 1.91 s from both sides. The clock's text is set at the start, but the clock itself stays
// hidden.
TEST_F(LevelLayerTest, TheOpeningPlaysReadyGoAndStartsPlayAfter191Seconds) {
  ProbeLevel* game = startProbe();
  EXPECT_TRUE(sound->wasStarted("readyGo.mp3"));
  EXPECT_EQ(sound->currentMusic(), "bg_all.mp3");
  EXPECT_EQ(game->timeText(), "10.0");
  EXPECT_FALSE(game->clockShown());
  driver.step(kStepsBeforePlay);
  EXPECT_FALSE(game->playing());
  driver.step();
  EXPECT_TRUE(game->playing());
}

TEST_F(LevelLayerTest, TouchesPauseAndRestartDoNothingDuringTheOpening) {
  ProbeLevel* game = startProbe();
  driver.tap(buttonPoint(game, 0));
  driver.tap(kPause);
  driver.tap(kRestart);
  EXPECT_TRUE(game->clickedTags.empty());
  EXPECT_TRUE(childrenOf<PauseLayer>(game).empty());
  // The count of starts is what shows that restart was ignored: a restart would call startGame
  // again and make it 2.
  EXPECT_EQ(game->starts, 1);
}

TEST_F(LevelLayerTest, TouchesPauseAndRestartDoNothingDuringTheGuide) {
  // Level "1" is one of those with a guide, and useLevel leaves its first launch still to come.
  // While the guide is up, startGame has not been called, so starts stays at 0.
  useLevel("1", 3);
  show(engine::sceneWithLayer<ProbeLevel>());
  auto* game = dynamic_cast<ProbeLevel*>(runningLayer());
  // Three seconds is longer than the whole opening, so a guide that closed by itself, or an
  // opening that ran beneath it, would be noticed.
  driver.wait(3);
  // The finger goes down but is not lifted. A complete tap is what closes the guide in the Guide
  // test below, and that would start the round.
  driver.down(0, buttonPoint(game, 1));
  driver.step();
  EXPECT_FALSE(game->playing());
  EXPECT_TRUE(game->clickedTags.empty());
  EXPECT_EQ(game->starts, 0);
}

TEST_F(LevelLayerTest, DuringPlayATouchReachesTheFirstButtonUnderIt) {
  useLevel("99", 4);
  ProbeLevel* game = startProbe();
  driver.step(kStepsBeforePlay + 1);
  for (int index : {2, 0, 3}) driver.tap(buttonPoint(game, index));
  // x 320 is the column of button 2 in a row of four, but y 700 is far above the buttons, so this
  // tap must add nothing to the list.
  driver.tap({320, 700});
  EXPECT_EQ(game->clickedTags, (std::vector<int>{2, 0, 3}));
}

TEST_F(LevelLayerTest, ALevelWithoutButtonsTakesTouchesButCallsNothing) {
  useLevel("99", 0);
  ProbeLevel* game = startProbe();
  EXPECT_TRUE(game->buttons().empty());
  // The touch is handed straight to the layer to see what touchBegan answers. It refuses the touch
  // during the opening and claims it in play, even though there is no button to call.
  engine::Touch touch(0, {100, 50});
  EXPECT_FALSE(game->touchBegan(&touch));
  driver.step(kStepsBeforePlay + 1);
  EXPECT_TRUE(game->touchBegan(&touch));
  driver.tap({100, 50});
  EXPECT_TRUE(game->clickedTags.empty());
}

// A number of buttons and the x each one must have, from left to right.
struct ButtonRowCase {
  int count;
  std::vector<int> xs;
};

class BottomButtonRow : public LevelLayerTest, public ::testing::WithParamInterface<ButtonRowCase> {};

TEST_P(BottomButtonRow, SitsOnTheBottomEdgeAtItsXTable) {
  useLevel("99", GetParam().count);
  ProbeLevel* game = startProbe();
  // The sizes are compared with an ASSERT because the loop indexes both lists. A row that came out
  // short would otherwise be read past its end.
  ASSERT_EQ(game->buttons().size(), GetParam().xs.size());
  for (size_t i = 0; i < GetParam().xs.size(); ++i) {
    EXPECT_EQ(LevelLayer::bottomButtonX(static_cast<int>(i), GetParam().count), GetParam().xs[i]);
    EXPECT_EQ(game->buttons()[i]->getPosition(), Vec2(static_cast<float>(GetParam().xs[i]), 0));
    // The tag equals the index. Subclasses learn from it which button was pressed, and
    // PlayFieldFit uses it to look up the button's x again.
    EXPECT_EQ(game->buttons()[i]->getTag(), static_cast<int>(i));
  }
}

// Rows of two, four and seven follow i * 640 / count, cut to a whole number: for seven, 2 * 640 /
// 7 is 182.86 and gives 182. The row of three does not follow it. It steps by 215, where the
// division would give 213 and 426.
INSTANTIATE_TEST_SUITE_P(Counts, BottomButtonRow,
                         ::testing::Values(ButtonRowCase{3, {0, 215, 430}}, ButtonRowCase{4, {0, 160, 320, 480}},
                                           ButtonRowCase{7, {0, 91, 182, 274, 365, 457, 548}},
                                           ButtonRowCase{1, {0}}, ButtonRowCase{2, {0, 320}}));

class HudLayout : public LevelLayerTest, public ::testing::WithParamInterface<engine::Size> {};

// Restart, pause and the clock stand down the right edge, each under the
// one above it; the board starts at the left edge and ends short of them.
TEST_P(HudLayout, HugsTheTopAndBottomOfTheVisibleArea) {
  auto& director = engine::Director::shared();
  // The frame size has to be set before the probe is made, since the layer takes its positions
  // from the visible area while it is being built.
  director.setFrameSize(GetParam());
  ProbeLevel* game = startProbe();
  const float top = visible::safeTop();
  const float right = visible::right();
  const engine::Rect restart = game->restartButton()->boundingBox();
  const engine::Rect pause = game->pauseButton()->boundingBox();
  const engine::Rect clock = game->clock()->boundingBox();
  // The background stands on the visible bottom, centred across like the play field.
  EXPECT_EQ(game->background()->getPosition(), engine::Vec2(0, director.getVisibleOrigin().y));
  EXPECT_FLOAT_EQ(game->restartButton()->getPositionX(), right - 50);
  EXPECT_FLOAT_EQ(game->pauseButton()->getPositionX(), right - 50);
  EXPECT_FLOAT_EQ(game->clock()->getPositionX(), right - 75);
  EXPECT_LE(restart.maxY(), top);
  // Together with the check above, this pins the button from both sides: its top edge may not pass
  // the safe top, and its centre may not sink more than 49 below it.
  EXPECT_GE(game->restartButton()->getPositionY(), top - 49) << "no lower than its art needs";
  EXPECT_LT(pause.maxY(), restart.minY());
  EXPECT_LT(clock.maxY(), pause.minY());
  EXPECT_EQ(game->board()->getPosition(), Vec2(visible::left(), top - 140));
  for (const auto& button : game->buttons()) EXPECT_FLOAT_EQ(button->getPositionY(), visible::safeBottom());
  EXPECT_FLOAT_EQ(game->board()->getRotation(), -50);
  // The board swings in from -50 degrees and must be level within a quarter of a second. Its right
  // edge is measured after that, because the bounding box of a turned node has another width.
  driver.wait(0.25f);
  EXPECT_FLOAT_EQ(game->board()->getRotation(), 0);
  EXPECT_LT(game->board()->boundingBox().maxX(), pause.minX());
}

struct FieldCase {
  engine::Size frame;
  float playHeight;
  // The field's scale, or 0 where the room under the HUD decides it.
  float scale;
};

class PlayFieldFit : public LevelLayerTest, public ::testing::WithParamInterface<FieldCase> {};

// The field fits the visible width, keeps high play under the HUD column,
// and takes the bottom buttons along at its scale.
TEST_P(PlayFieldFit, FitsTheWidthStaysUnderTheHudAndCarriesTheButtons) {
  // playHeight is how far up from the visible bottom the play reaches, in the field's own units.
  // With 0 there is nothing to keep below the clock, and the width alone sets the scale.
  const FieldCase& c = GetParam();
  engine::Director::shared().setFrameSize(c.frame);
  ProbeLevel* game = startProbe();
  PlayField* field = game->fieldReaching(c.playHeight);
  // Where the scale is 0 no exact number is expected, and the bounds below decide whether the fit
  // is right.
  if (c.scale > 0) {
    EXPECT_FLOAT_EQ(field->getScale(), c.scale);
  }
  // The highest point of play is carried through the field's scale to the screen, where it must
  // end below the lower edge of the clock.
  const float playTop = field->toScreen({0, visible::bottom() + c.playHeight}, field->getScale()).y;
  EXPECT_LT(playTop, game->clock()->boundingBox().minY());
  // Half a unit of slack allows for rounding. The field is 640 wide in its own units, so these two
  // lines say that both of its sides are on the screen.
  EXPECT_GE(field->convertToWorldSpace({0, 0}).x, visible::left() - 0.5f);
  EXPECT_LE(field->convertToWorldSpace({640, 0}).x, visible::right() + 0.5f);
  EXPECT_NEAR(field->convertToWorldSpace({0, field->topOfScreen()}).y, visible::top(), 0.01);
  for (const auto& button : game->buttons()) {
    EXPECT_FLOAT_EQ(button->getScale(), field->getScale());
    // The expected place is the button's usual x on the visible bottom, taken as a point of the
    // field and then converted. A button therefore moves and shrinks as if it lay inside the
    // field.
    const Vec2 inField(static_cast<float>(LevelLayer::bottomButtonX(button->getTag(), 3)), visible::bottom());
    EXPECT_EQ(button->getPosition(), field->convertToWorldSpace(inField));
  }
}

// A frame 487 wide scales the field to 487 / 640, about 0.76. The 852 wide frame with no play
// height stays at 1, so a wide screen does not enlarge the field.
INSTANTIATE_TEST_SUITE_P(Screens, PlayFieldFit,
                         ::testing::Values(FieldCase{{640, 1136}, 800, 1}, FieldCase{{487, 1136}, 0, 487.0f / 640},
                                           FieldCase{{852, 1136}, 800, 0}, FieldCase{{852, 1136}, 0, 1}));

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{640, 960}, engine::Size{768, 1024},
                                           engine::Size{487, 1136}));

// A level name and whether its first launch shows a guide.
struct GuideCase {
  const char* name;
  bool hasGuide;
};

class Guide : public LevelLayerTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(Guide, ShowsOnTheFirstLaunchOnlyAndTheFlagIsAlwaysWritten) {
  useLevel(GetParam().name, 3);
  const std::string flag = keys::levelLaunch(GetParam().name);
  show(engine::sceneWithLayer<ProbeLevel>());
  auto* first = dynamic_cast<ProbeLevel*>(runningLayer());
  EXPECT_EQ(Common::getDataByKey(flag), "1");
  // A guide holds the start back until it is tapped away, while a level without one starts as its
  // scene is shown. The launch flag is written in both cases.
  EXPECT_EQ(first->starts, GetParam().hasGuide ? 0 : 1);
  if (GetParam().hasGuide) {
    EXPECT_FALSE(first->clockShown()) << "the guide shows no clock the level does not count";
    driver.tap({320, 568});
    EXPECT_EQ(first->starts, 1);
  }
  driver.step(kStepsBeforePlay + 1);
  EXPECT_TRUE(first->playing());

  // The second scene of the same level finds the flag set and starts at once. It also replaces the
  // first scene, so the earlier pointer must not be used from here on.
  show(engine::sceneWithLayer<ProbeLevel>());
  auto* second = dynamic_cast<ProbeLevel*>(runningLayer());
  EXPECT_EQ(second->starts, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, Guide,
                         ::testing::Values(GuideCase{"1", true}, GuideCase{"2", true}, GuideCase{"4", true},
                                           GuideCase{"11", true}, GuideCase{"13", true}, GuideCase{"20", true},
                                           GuideCase{"3", false}, GuideCase{"99", false}));

TEST_F(LevelLayerTest, RestartResetsTheRoundRemovesCoinMarksAndReplaysTheOpening) {
  ProbeLevel* game = startProbe();
  driver.step(kStepsBeforePlay + 1);
  game->dirtyTheRound();
  game->minusCoinAnimate();
  ASSERT_NE(game->getChildByTag(LevelLayer::kCoinMarkTag), nullptr);
  // The first opening has already played readyGo.mp3. Unless the record is cleared, the check
  // below would pass even if the restart played nothing.
  sound->clearStarted();
  driver.tap(kRestart);
  EXPECT_EQ(game->starts, 2);
  EXPECT_EQ(game->currentScore(), 0);
  EXPECT_EQ(game->currentSubValue(), 0);
  EXPECT_FLOAT_EQ(game->currentTime(), 10.0f);
  EXPECT_EQ(game->scoreText(), "000");
  EXPECT_EQ(game->subText(), "000");
  EXPECT_EQ(game->timeText(), "10.0");
  // The coin mark is a child of the layer, which lives on through a restart, so the restart has to
  // take the mark away itself.
  EXPECT_EQ(game->getChildByTag(LevelLayer::kCoinMarkTag), nullptr);
  EXPECT_FALSE(game->playing());
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
  EXPECT_TRUE(sound->wasStarted("readyGo.mp3"));
  driver.step(kStepsBeforePlay + 1);
  EXPECT_TRUE(game->playing());
}

TEST_F(LevelLayerTest, ThePaidRestartMarkLowersTheCoinsByOne) {
  Common::saveDataByKeyValue(keys::kCoinCount, "5");
  ProbeLevel* game = startProbe();
  game->minusCoinAnimate();
  // The coin is taken in the call itself, before any tick, so leaving the round during the
  // animation cannot save it.
  EXPECT_EQ(Common::getDataByKey(keys::kCoinCount), "4");
  auto* mark = game->getChildByTag(LevelLayer::kCoinMarkTag);
  ASSERT_NE(mark, nullptr);
  driver.wait(0.5f);
  EXPECT_TRUE(mark->isVisible());
  EXPECT_FLOAT_EQ(mark->getScale(), 1.0f);
  // About 1.1 s after the call the mark is hidden but still a child of the layer, which is why
  // this pointer can still be read. Removing it is left to the next restart.
  driver.wait(0.6f);
  EXPECT_FALSE(mark->isVisible());
}

TEST_F(LevelLayerTest, PausingFreezesTheTreeAndOpensTheOverlay) {
  ProbeLevel* game = startProbe();
  // The probe's tick begins 2 s after its start and the opening ends at 1.91 s. At 2.5 s the tick
  // is running and the pause button is unlocked.
  driver.wait(2.5f);
  ASSERT_GT(game->ticks, 0);
  driver.tap(kPause);
  // The count is read after the tap, because ticks that run while the tap is being delivered are
  // allowed.
  const int ticks = game->ticks;
  ASSERT_EQ(childrenOf<PauseLayer>(game).size(), 1u);
  EXPECT_EQ(childrenOf<PauseLayer>(game).front()->getZOrder(), 1000);
  EXPECT_TRUE(game->isPaused());
  driver.wait(1);
  EXPECT_EQ(game->ticks, ticks);
}

struct InstantLossCase {
  int arcade;
  int type;
  const char* screen;
  const char* failedAfter;
};

class InstantLoss : public LevelLayerTest, public ::testing::WithParamInterface<InstantLossCase> {};

TEST_P(InstantLoss, WhistlesThenGoesToTheScreenOfItsMode) {
  // The mode is set before the probe is made, since the layer decides while being built whether to
  // show the restart button.
  LevelManager::sharedLevelManager()->isArcade = GetParam().arcade;
  Common::saveDataByKeyValue(keys::kArcadeFailed, "2");
  ProbeLevel* game = startProbe();
  EXPECT_EQ(game->restartButton()->isVisible(), GetParam().arcade == 0);
  driver.step(kStepsBeforePlay + 1);
  game->loseInstantly(GetParam().type);
  // Both buttons are locked as soon as the loss begins, so a pause or a restart cannot cut into
  // the sequence that leads to the next screen.
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  driver.wait(0.25f);
  EXPECT_TRUE(sound->wasStarted("whistle.mp3"));
  // The whistle comes within 0.25 s and the fail sound within 0.75 s, with the mini-game still on
  // screen. By 1.25 s the scene has changed, and the checks after that no longer touch the game
  // pointer.
  driver.wait(0.5f);
  EXPECT_TRUE(sound->wasStarted("instantFail.mp3"));
  EXPECT_EQ(runningLayerClass(), "ProbeLevel");
  driver.wait(0.5f);
  EXPECT_EQ(runningLayerClass(), GetParam().screen);
  EXPECT_EQ(Common::getDataByKey(keys::kArcadeFailed), GetParam().failedAfter);
  EXPECT_EQ(sound->currentMusic(), "");
}

// Outside the arcade both kinds of loss lead to the same screen and leave the stored count at "2".
// In the arcade the loss is added to it, which makes "3".
INSTANTIATE_TEST_SUITE_P(Modes, InstantLoss,
                         ::testing::Values(InstantLossCase{0, InstantOutMistake, "InstantOutLayer", "2"},
                                           InstantLossCase{0, InstantOutTimeout, "InstantOutLayer", "2"},
                                           InstantLossCase{1, InstantOutMistake, "FailLayer", "3"}));

TEST_F(LevelLayerTest, ANormalEndHandsTheResultTextToTheTally) {
  startProbe();
  driver.step(kStepsBeforePlay + 1);
  showTally("42");
  // The change of scene takes effect with the next step. After it no probe may be alive, so an
  // action or a timer that still held the old layer would show up here.
  driver.step();
  EXPECT_EQ(runningLayerClass(), "CalcScoreLayer");
  EXPECT_EQ(ProbeLevel::alive, 0);
}

// Neither node has been put into a running scene, so the call must leave the parent and its child
// unpaused.
TEST(OperateAllSchedulerAndActions, SkipsNodesOffTheStage) {
  auto node = engine::Node::create();
  node->addChild(engine::Node::create());
  LevelLayer::operateAllSchedulerAndActions(node, 0);
  EXPECT_FALSE(node->isPaused());
  EXPECT_FALSE(node->getChildren().front()->isPaused());
}

}  // namespace
}  // namespace quillop::testing
