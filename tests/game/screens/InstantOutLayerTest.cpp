// The instant-out screen: the level's explanation of the loss, the skip rule
// and where its buttons lead.
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/screens/InstantOutLayer.h"
#include "tests/game/screens/ScreenTest.h"

namespace quillop {
namespace {

using InstantOutTest = ScreenTest;

// The tests choose the current level, and any saved state, before the scene is built, then read
// the labels and buttons it shows or press one. Type 0 stands for a loss by mistake, while types 1
// and 2 both show the timeout text. The retry button has two places, depending on whether skip
// stands beside it. None of the buttons changes the current level.
struct ExplanationCase {
  int type;
  bool timeout;
};

class InstantOutExplanation : public InstantOutTest, public ::testing::WithParamInterface<ExplanationCase> {};

TEST_P(InstantOutExplanation, SaysWhyTheLevelWasLost) {
  makeCurrent(3);
  show(InstantOutLayer::scene(GetParam().type));
  const Level& level = levels().currentLevel;
  // The level must have two different texts, or finding one and missing the other below could not
  // both hold.
  ASSERT_NE(level.mistake, level.timeout);
  EXPECT_TRUE(labelShown(GetParam().timeout ? level.timeout : level.mistake));
  EXPECT_FALSE(labelShown(GetParam().timeout ? level.mistake : level.timeout));
}

INSTANTIATE_TEST_SUITE_P(Types, InstantOutExplanation,
                         ::testing::Values(ExplanationCase{0, false}, ExplanationCase{1, true}, ExplanationCase{2, true}));

struct SkipCase {
  int current;  // from the end when negative: -1 is the last level of the list
  bool nextOpen;
  bool skipShown;
  // 470 when skip shares the row, 320 when retry stands alone.
  float retryX;
};

class InstantOutSkipRule : public InstantOutTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(InstantOutSkipRule, SkipShowsOnlyWhileTheNextLevelIsClosed) {
  engine::Director::shared().setFrameSize({852, 1136});
  const SkipCase& c = GetParam();
  // With 24 levels lastIndex() is 23, so -1 gives 23 + 1 - 1 = 23 and -2 gives 22.
  makeCurrent(c.current < 0 ? lastIndex() + 1 + c.current : c.current);
  // nextLevel belongs to the level chosen just above, so this has to come after makeCurrent.
  if (c.nextOpen) Common::saveDataByKeyValue(keys::levelState(levels().nextLevel.name), "1");
  show(InstantOutLayer::scene(0));
  EXPECT_EQ(shownButton("skip_button.png") != nullptr, c.skipShown);
  ASSERT_NE(shownButton("replay_button.png"), nullptr);
  // The button stands 75 points above the visible bottom edge, which need not be at y 0 with this
  // frame size.
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  EXPECT_EQ(shownButton("replay_button.png")->getPosition(), engine::Vec2(c.retryX, oy + 75));
}

// The last level never offers skip, as nothing follows it, though no next level is marked open.
// The one before it still does, which pins the end of the list.
INSTANTIATE_TEST_SUITE_P(Situations, InstantOutSkipRule,
                         ::testing::Values(SkipCase{0, false, true, 470}, SkipCase{0, true, false, 320},
                                           SkipCase{-1, false, false, 320}, SkipCase{-2, false, true, 470}));

struct ButtonCase {
  const char* button;
  const char* screen;
};

class InstantOutButtons : public InstantOutTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(InstantOutButtons, LeadOnAfterAClick) {
  makeCurrent(2);
  show(InstantOutLayer::scene(1));
  press(GetParam().button);
  EXPECT_EQ(screenClass(), GetParam().screen);
  // Skip has only asked its question by now, so the level stays the same for it as well.
  EXPECT_EQ(levels().getCurrentLeve(), 2);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

// Skip opens the use-key prompt over this screen.
INSTANTIATE_TEST_SUITE_P(Buttons, InstantOutButtons,
                         ::testing::Values(ButtonCase{"replay_button.png", "ReadyLayer1"},
                                           ButtonCase{"button_list.png", "MenuLayer"},
                                           ButtonCase{"skip_button.png", "InstantOutLayer"}));

}  // namespace
}  // namespace quillop
