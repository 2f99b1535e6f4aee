// The title card and the instruction card: the drop timeline, the level
// dispatch and what becomes of the prepared mini-game, the rank marker and
// the card layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/ReadyLayer2.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {
namespace {

using engine::Vec2;

// Follows the cards from outside, through the sounds started and the layer now running, since the
// title card replaces itself with the instruction card.
class ReadyLayersTest : public FrameworkTest {
 protected:
  size_t dropSoundsSoFar() const {
    // Matches at position 0 only, so dropStart.mp3 is not counted as a line's drop.
    return static_cast<size_t>(std::count_if(sound->started().begin(), sound->started().end(),
                                             [](const std::string& f) { return f.rfind("dropTitle", 0) == 0; }));
  }
  // Null while any other layer runs, which is how a test tells that the instruction card has not
  // come up.
  ReadyLayer2* instructionCard() { return dynamic_cast<ReadyLayer2*>(runningLayer()); }
  // From the title card to the instruction card.
  ReadyLayer2* reachInstructionCard() {
    show(ReadyLayer1::scene(true));
    // The hand-over falls between 1.4 and 1.6 s after the title card opens; this wait and one more
    // step get past it.
    driver.wait(1.5f);
    driver.step();
    return instructionCard();
  }
};

// By `at` seconds after the card opened, `dropped` lines have made their sound.
struct DropCase {
  float at;
  size_t dropped;
};

TEST_F(ReadyLayersTest, FourBriefLinesDropEvery03SecondsWithTheNextDropSound) {
  useLevel("99", 3, {"one", "two", "three", "four"});
  show(ReadyLayer1::scene(true));
  // The times lie 0.02 s either side of the drops at 0.3, 0.6 and 0.9 s, so a drop that comes
  // early or late by a few steps shows. The last one proves that no fifth sound follows.
  const DropCase timeline[] = {{0.02f, 1}, {0.28f, 1}, {0.32f, 2}, {0.58f, 2}, {0.62f, 3},
                               {0.88f, 3}, {0.92f, 4}, {1.45f, 4}};
  int stepped = 0;
  for (const DropCase& c : timeline) {
    // Steps are counted from the start and the difference is taken, so rounding does not add up:
    // 0.28 s is step 17 and 0.32 s is step 19, around the drop at step 18.
    const int target = static_cast<int>(c.at * 60 + 0.5f);
    driver.step(target - stepped);
    stepped = target;
    EXPECT_EQ(dropSoundsSoFar(), c.dropped) << "at " << c.at << " s";
  }
  const std::vector<std::string> expected{"dropStart.mp3", "dropTitle01.mp3", "dropTitle02.mp3", "dropTitle03.mp3",
                                          "dropTitle04.mp3"};
  EXPECT_EQ(sound->started(), expected);
}

TEST_F(ReadyLayersTest, TheLinesLandFiftyPointsLowerOneUnderAnother) {
  useLevel("99", 3, {"one", "two"});
  show(ReadyLayer1::scene(true));
  driver.wait(1.4f);
  std::vector<Vec2> lines;
  for (engine::LabelTTF* label : childrenOf<engine::LabelTTF>(runningLayer())) {
    // The card holds other labels too; only the brief's lines count here, in the order they were
    // added.
    if (label->getString() != "one" && label->getString() != "two") continue;
    lines.push_back(label->getPosition());
    EXPECT_FLOAT_EQ(label->getScaleX(), 1);
  }
  ASSERT_EQ(lines.size(), 2u);
  // The first line rests at y 791 and the second at 641, 150 points below it.
  EXPECT_NEAR(lines[0].y, 1136 - 300 - 45, 0.01);
  EXPECT_NEAR(lines[1].y, 1136 - 450 - 45, 0.01);
}

class TitleCardSound : public ReadyLayersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleCardSound, PlaysDropStartOnlyWhenAsked) {
  show(ReadyLayer1::scene(GetParam()));
  EXPECT_EQ(sound->wasStarted("dropStart.mp3"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(FromListOrRetry, TitleCardSound, ::testing::Bool());

// Checks both sides of the hand-over: at 1.4 s no mini-game exists, at 1.6 s one does, held in a
// scene that is not running and whose game has not started.
TEST_F(ReadyLayersTest, TheMiniGameIsBuiltForTheLevelNameBeforePlayIsTouched) {
  show(ReadyLayer1::scene(true));
  driver.wait(1.4f);
  EXPECT_EQ(ProbeLevel::alive, 0);
  driver.wait(0.2f);
  ReadyLayer2* card = instructionCard();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->preparedScene(), nullptr);
  EXPECT_EQ(ProbeLevel::alive, 1);
  EXPECT_FALSE(card->preparedScene()->isRunning());
  // The game layer is the first child of its scene.
  auto* game = dynamic_cast<ProbeLevel*>(card->preparedScene()->getChildren().front().get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->starts, 0);
}

TEST_F(ReadyLayersTest, PlayRunsThePreparedMiniGame) {
  ReadyLayer2* card = reachInstructionCard();
  // Kept from before the tap, so the comparison proves that this very scene runs and not a second
  // one built on the tap.
  engine::Scene* prepared = card->preparedScene();
  driver.tap(centreOf(card->playButton()));
  EXPECT_EQ(engine::Director::shared().getRunningScene(), prepared);
  EXPECT_EQ(dynamic_cast<ProbeLevel*>(runningLayer())->starts, 1);
}

// Holds a pointer to the button's getter, so one test body can press either button and expect the
// screen it leads to.
struct LeaveCase {
  ::engine::MenuItem* (ReadyLayer2::*button)() const;
  const char* screen;
};

class LeavingTheCard : public ReadyLayersTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheCard, DestroysThePreparedMiniGame) {
  ReadyLayer2* card = reachInstructionCard();
  ASSERT_EQ(ProbeLevel::alive, 1);
  // The tap replaces the screen, so the checks below ask the running layer and the live count, not
  // `card`.
  driver.tap(centreOf((card->*GetParam().button)()));
  EXPECT_EQ(runningLayerClass(), GetParam().screen);
  // The prepared scene never ran, so leaving the card has to release it; a count of 1 here would
  // mean it leaked.
  EXPECT_EQ(ProbeLevel::alive, 0);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

INSTANTIATE_TEST_SUITE_P(HomeOrList, LeavingTheCard,
                         ::testing::Values(LeaveCase{&ReadyLayer2::homeButton, "IntroLayer"},
                                           LeaveCase{&ReadyLayer2::listButton, "MenuLayer"}));

TEST_F(ReadyLayersTest, ALevelWithoutAMiniGameYetLeavesPlayDoingNothing) {
  // No mini-game is built for this level, so the card comes up with a null prepared scene and Play
  // has to cope with that.
  useLevel("98", 3);
  ReadyLayer2* card = reachInstructionCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->preparedScene(), nullptr);
  driver.tap(centreOf(card->playButton()));
  EXPECT_EQ(runningLayerClass(), "ReadyLayer2");
}

TEST_F(ReadyLayersTest, AnArcadeRunOffersOnlyPlay) {
  LevelManager::sharedLevelManager()->isArcade = 1;
  // The card can be shown directly without a prepared scene, which skips the title card's wait.
  show(ReadyLayer2::scene(nullptr));
  ReadyLayer2* card = instructionCard();
  EXPECT_TRUE(card->playButton()->isVisible());
  EXPECT_FALSE(card->homeButton()->isVisible());
  EXPECT_FALSE(card->listButton()->isVisible());
}

// The saved best grades of both modes, the mode the card is opened in, and the x where the marker
// should stand.
struct MarkerCase {
  const char* stageRank;
  const char* arcadeRank;
  int arcade;
  float x;
};

class CardRankMarker : public ReadyLayersTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(CardRankMarker, StandsOverTheThresholdOfTheBestGradeOfItsMode) {
  Common::saveDataByKeyValue(keys::levelRank("99"), GetParam().stageRank);
  Common::saveDataByKeyValue(keys::arcadeRank("99"), GetParam().arcadeRank);
  // Both grades are saved beforehand and the mode picks one: with "1" for the stage and "6" for
  // the arcade, an arcade card puts the marker at 600, not at the stage grade's column.
  LevelManager::sharedLevelManager()->isArcade = GetParam().arcade;
  show(ReadyLayer2::scene(nullptr));
  EXPECT_EQ(instructionCard()->rankMarker()->getPosition(), Vec2(GetParam().x, 105));
}

// Grades "0", "2" and "3" stand at x 50, 250 and 350, a hundred points a grade, while "6" stands
// at 600 and not at 650.
INSTANTIATE_TEST_SUITE_P(Ranks, CardRankMarker,
                         ::testing::Values(MarkerCase{"", "", 0, 600}, MarkerCase{"0", "", 0, 50},
                                           MarkerCase{"6", "", 0, 600}, MarkerCase{"3", "", 0, 350},
                                           MarkerCase{"0", "", 1, 600}, MarkerCase{"", "2", 1, 250},
                                           MarkerCase{"1", "6", 1, 600}));

TEST_F(ReadyLayersTest, TheMarkerBlinksThreeTimesWhenTheCardShows) {
  show(ReadyLayer2::scene(nullptr));
  engine::Sprite* marker = instructionCard()->rankMarker();
  // Sampled halfway between the switches, which come a tenth of a second apart: hidden at 0.25,
  // 0.45 and 0.65 s. The last sample shows that the marker stays visible afterwards.
  const std::pair<float, bool> timeline[] = {{0.15f, true}, {0.25f, false}, {0.35f, true}, {0.45f, false},
                                             {0.55f, true}, {0.65f, false}, {0.75f, true}, {1.5f, true}};
  int stepped = 0;
  for (const auto& [at, shown] : timeline) {
    const int target = static_cast<int>(at * 60 + 0.5f);
    driver.step(target - stepped);
    stepped = target;
    EXPECT_EQ(marker->isVisible(), shown) << "at " << at << " s";
  }
}

// Thresholds of up to five characters stay inside their windows, each
// centred under its grade's column.
TEST_F(ReadyLayersTest, FiveCharacterThresholdsStayInTheirWindows) {
  // Set before the card is built. The six texts must differ, because the labels are found by their
  // text below.
  LevelManager::sharedLevelManager()->currentLevel.scores = {"12.50", "1050", "99.99", "8.25", "100", "7"};
  show(ReadyLayer2::scene(nullptr));
  engine::Node* card = instructionCard()->rankMarker()->getParent();
  const auto& scores = LevelManager::sharedLevelManager()->currentLevel.scores;
  for (size_t i = 0; i < scores.size(); ++i) {
    // Columns are a hundred points apart, so the centres run from x 45 for the first to 545 for
    // the sixth.
    const Vec2 at(45 + 100.0f * static_cast<float>(i), 62);
    const engine::LabelTTF* threshold = nullptr;
    for (const auto& child : card->getChildren()) {
      const auto* label = dynamic_cast<const engine::LabelTTF*>(child.get());
      if (label && label->getString() == scores[i]) threshold = label;
    }
    ASSERT_NE(threshold, nullptr) << scores[i];
    EXPECT_EQ(threshold->getPosition(), at);
    EXPECT_FALSE(threshold->overflows()) << scores[i];
    EXPECT_LE(threshold->getTextSize().width, 72) << scores[i] << " spills out of its window";
    // A long threshold may be drawn smaller to fit its window, but never larger than 35.
    EXPECT_LE(threshold->getDrawnFontSize(), 35);
  }
}

// A device frame, the band of visible heights it should fall in (lower bound included, upper one
// not), and where the card and its icon go for that band.
struct CardLayoutCase {
  engine::Size frame;
  float visibleHeightAtLeast;
  float visibleHeightBelow;
  float cardY;
  Vec2 icon;
};

class CardLayout : public ReadyLayersTest, public ::testing::WithParamInterface<CardLayoutCase> {};

TEST_P(CardLayout, FollowsTheVisibleHeight) {
  auto& director = engine::Director::shared();
  director.setFrameSize(GetParam().frame);
  const float h = director.getVisibleSize().height;
  // Guards the case itself: if the frame gave a height in another band, the positions below would
  // be tested against the wrong layout.
  ASSERT_GE(h, GetParam().visibleHeightAtLeast);
  ASSERT_LT(h, GetParam().visibleHeightBelow);
  show(ReadyLayer2::scene(nullptr));
  engine::Node* card = instructionCard()->rankMarker()->getParent();
  EXPECT_EQ(card->getPosition(), Vec2(320, director.getVisibleOrigin().y + GetParam().cardY));
  bool iconFound = false;
  // Compares exact positions, and one child at the icon's place is enough.
  for (const auto& child : card->getChildren()) iconFound |= child->getPosition() == GetParam().icon;
  EXPECT_TRUE(iconFound);
}

// The card moves down with each shorter screen, from 537 to 453 to 420; the icon moves only on the
// shortest.
INSTANTIATE_TEST_SUITE_P(Screens, CardLayout,
                         ::testing::Values(CardLayoutCase{{640, 1136}, 1000, 2000, 537, {153, 818}},
                                           CardLayoutCase{{640, 960}, 900, 1000, 453, {153, 818}},
                                           CardLayoutCase{{768, 1024}, 0, 900, 420, {153, 752}}));

}  // namespace
}  // namespace quillop::testing
