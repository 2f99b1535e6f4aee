// The tally screen as the player sees it: when each sound, banner and screen
// comes, what the counting label shows and what the result pays.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/core/Base64.h"
#include "game/core/SavedKeys.h"
#include "game/screens/CalcScoreLayer.h"
#include "tests/game/tally/TallyFixture.h"

namespace quillop {
namespace {

using engine::Director;

// Level "1" (position 0) grades hits against 60 50 40 30 20 10.
constexpr int kLevelOne = 0;
// Level "17" (position 15) grades seconds against 0.20 .. 1.30.
constexpr int kLevelSeventeen = 15;
// The tally starts this long after the screen is entered.
constexpr float kTallyStart = 1.5f;
// Timers fire on the step that reaches their time, or the one after.
constexpr float kOneStep = 1.0f / 60;
// About 0.04 s, which lets an event come up to two steps late and leaves half a step for rounding.
constexpr float kTolerance = 2.5f * kOneStep;

// Opens the tally for a level and score, then steps it while keeping a timed log of sounds and of
// the moment the screen is left. Times count from the start of the tally, so anything in the first
// 1.5 s has a negative time.
class TallyScreen : public TallyFixture {
 protected:
  // The level and mode must be set before the scene is made. The single step afterwards lets the
  // screen be entered, and stepsTaken starts at 1 to account for it. The returned pointer is good
  // only while this screen is running.
  CalcScoreLayer* open(int index, bool arcade, const std::string& score) {
    play(index, arcade);
    Director::shared().runWithScene(CalcScoreLayer::scene(score));
    driver.step();
    return layer();
  }
  // Gives null once another screen has taken over, so it tells whether the tally is still up.
  static CalcScoreLayer* layer() {
    engine::Scene* s = Director::shared().getRunningScene();
    return s && s->getChildrenCount() ? dynamic_cast<CalcScoreLayer*>(s->getChildren().front().get()) : nullptr;
  }
  static std::string screen() {
    engine::Scene* s = Director::shared().getRunningScene();
    return s && s->getChildrenCount() ? s->getChildren().front()->className() : "";
  }
  // Steps for the given time, noting when each sound first started and when
  // the screen was left, in seconds after the tally started.
  void watch(float seconds) {
    // Adding a half rounds to the nearest whole step, so 0.1 s gives 6 steps even when the float
    // product lands just below 6.
    const int steps = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < steps; ++i) {
      driver.step();
      // Called exactly once per step, because elapsed advances the step count itself.
      const float at = elapsed() - kTallyStart;
      for (const auto& file : sound->started()) {
        started.emplace_back(file, at);
        // emplace leaves an existing entry alone, so the map keeps the first start while the
        // vector above collects all of them.
        firstStart.emplace(file, at);
      }
      // Cleared every step so that a sound is logged once, at the step where it began. After a
      // watch, tests must therefore use count and not ask the sound recorder.
      sound->clearStarted();
      // The negative value means not left yet, so only the first departure is recorded.
      if (leftAt < 0 && screen() != "CalcScoreLayer") {
        leftAt = at;
        nextScreen = screen();
      }
    }
  }
  // Moves the clock on by one step with every call, so an extra call would shift all later times.
  float elapsed() { return static_cast<float>(++stepsTaken) / 60; }
  int count(const std::string& file) const {
    int n = 0;
    for (const auto& [name, at] : started) n += name == file;
    return n;
  }
  // Looks in the stored dump and not at the live scene, so a test must fill tree first. With an
  // empty tree the answer is false.
  bool showsBanner() const { return tree.find("new_record.png") != std::string::npos; }

  engine::StepDriver driver;
  // Never set back, so times logged after a second scene is run still count from the first.
  int stepsTaken = 1;
  std::vector<std::pair<std::string, float>> started;
  std::map<std::string, float> firstStart;
  float leftAt = -1;
  std::string nextScreen;
  std::string tree;
};

// Only one step has run, well before the tally starts at 1.5 s, yet all results must be stored. A
// score of 45 misses 60 and 50 but reaches 40, the third threshold, which is rank 2. The state of
// the next level is saved as well.
TEST_F(TallyScreen, SavesEverythingOnEnteringBeforeTheTally) {
  open(kLevelOne, false, "45");
  EXPECT_EQ(saved(keys::levelScore("1")), "45");
  EXPECT_EQ(saved(keys::levelRank("1")), "2");
  EXPECT_EQ(saved(keys::levelState(nameAt(1))), "1");
  EXPECT_TRUE(layer()->isNewRecord);
  EXPECT_FALSE(sound->wasStarted("scoreGrade0.mp3"));
}

// Rank 0 runs through all seven grade sounds, from 0.4 s to 2.8 s, before the closing sounds.
// Watching until 8.2 s leaves room for the change of screen at 8.0 s.
TEST_F(TallyScreen, ATopRankPlaysTheLongTallyInOrder) {
  open(kLevelOne, false, "65");
  watch(kTallyStart + 8.2f);
  ASSERT_EQ(count("scoreGrade0.mp3"), 1);
  std::vector<float> gradeTimes;
  for (const auto& [file, at] : started) {
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    if (file.rfind("scoreGrade", 0) == 0) gradeTimes.push_back(at);
  }
  ASSERT_EQ(gradeTimes.size(), 7u);
  for (size_t i = 0; i < gradeTimes.size(); ++i) {
    // Each restart of the repeating timer may lose a step.
    const float drift = static_cast<float>(i + 1) * kOneStep;
    EXPECT_NEAR(gradeTimes[i], 0.4f * static_cast<float>(i + 1), drift + kTolerance) << "grade sound " << i;
    // Indexes the full log and not just the grade sounds, so no other sound may come before or
    // between the seven.
    EXPECT_EQ(started[i].first, "scoreGrade" + std::to_string(i) + ".mp3");
  }
  const std::map<std::string, float> expected = {
      {"hiScore02.mp3", 3.5f}, {"getGradeS.mp3", 3.5f}, {"chainDrop.mp3", 3.85f}, {"hiScore01.mp3", 5.25f}};
  for (const auto& [file, at] : expected) {
    ASSERT_TRUE(firstStart.count(file)) << file;
    EXPECT_NEAR(firstStart[file], at, kTolerance) << file;
  }
  EXPECT_NEAR(leftAt, 8.0f, kTolerance);
  EXPECT_EQ(nextScreen, "WinLayer");
}

// A score of 5 is under the lowest threshold of 10. The two watches sit on either side of the
// two-second mark, at 1.9 s and 2.1 s, to show that the screen holds until then.
TEST_F(TallyScreen, AFailedGamePlaysOneGradeAndLeavesForTheFailScreenAfterTwoSeconds) {
  open(kLevelOne, false, "5");
  watch(kTallyStart + 1.9f);
  EXPECT_EQ(screen(), "CalcScoreLayer");
  watch(0.2f);
  EXPECT_NEAR(leftAt, 2.0f, kTolerance);
  EXPECT_EQ(nextScreen, "FailLayer");
  EXPECT_EQ(count("scoreGrade0.mp3"), 1);
  EXPECT_EQ(count("scoreGrade1.mp3"), 0);
  EXPECT_EQ(count("hiScore02.mp3"), 0);
  EXPECT_EQ(count("hiScore01.mp3"), 0);
  // An empty string means that no coin count was ever stored.
  EXPECT_EQ(saved(keys::kCoinCount), "");
}

// Starts from 3 coins, so the balance goes to 5 and then to 7. The score of 60 just reaches the
// first threshold, which shows that meeting it is enough for the top rank.
TEST_F(TallyScreen, TwoTopRanksPayTwoCoinsEach) {
  save(keys::kCoinCount, "3");
  open(kLevelOne, false, "65");
  watch(kTallyStart + 8.2f);
  EXPECT_EQ(saved(keys::kCoinCount), "5");
  Director::shared().replaceScene(CalcScoreLayer::scene("60"));
  driver.step();
  watch(kTallyStart + 0.1f);
  EXPECT_EQ(saved(keys::kCoinCount), "7");
}

// The spinner moves in jumps of 10 degrees, so the margin of 3 demands exactly five of them in
// half a second. The second watch passes 1.5 s, when the spinner and its label must be hidden and
// the background must change.
TEST_F(TallyScreen, TheSpinnerTurnsTenDegreesATenthOfASecondUntilTheTallyHidesIt) {
  CalcScoreLayer* tally = open(kLevelOne, false, "45");
  watch(0.5f);
  EXPECT_NEAR(tally->loadingSpinner->getRotation(), 50, 3);
  EXPECT_TRUE(tally->loadingSpinner->isVisible());
  EXPECT_TRUE(tally->calculatingLabel->isVisible());
  watch(1.1f);
  EXPECT_FALSE(tally->loadingSpinner->isVisible());
  EXPECT_FALSE(tally->calculatingLabel->isVisible());
  EXPECT_EQ(tally->background->getTexture(), tally->calcTexture.get());
}

TEST_F(TallyScreen, LeavingDropsTheTallyBackgroundFromTheCache) {
  open(kLevelOne, false, "5");
  // Confirms that the texture was cached at first, without which the last check would pass for
  // nothing.
  EXPECT_NE(engine::TextureCache::shared().textureForKey("bg_calc.png"), nullptr);
  watch(kTallyStart + 2.2f);
  ASSERT_EQ(screen(), "FailLayer");
  // One more step after the change of screen, so that the old screen's clean-up is done before the
  // cache is checked.
  driver.step();
  EXPECT_EQ(engine::TextureCache::shared().textureForKey("bg_calc.png"), nullptr);
}

struct MarkerCase {
  const char* score;
  int rank;
};

// Runs on the tally fixture, so each case opens its own screen from fresh saved data.
class RankMarker : public TallyScreen, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(RankMarker, StopsOnItsGradeAlongTheBar) {
  CalcScoreLayer* tally = open(kLevelOne, false, GetParam().score);
  // The number of grades the marker goes through, from the worst up to the result: 7 for rank 0
  // and 1 for rank 6.
  const int k = 7 - GetParam().rank;
  // Grades come every 0.4 s, and the extra 0.1 s allows for late timers. Rank 3 is checked after 4
  // grades, at 1.7 s.
  watch(kTallyStart + 0.4f * static_cast<float>(k) + 0.1f);
  ASSERT_NE(tally->rankMarker, nullptr);
  // Each rank is 85 wide, so rank 0 stops at 125, rank 3 at 380 and rank 6 at 635.
  EXPECT_NEAR(tally->rankMarker->getPosition().x, 125 + 85 * GetParam().rank, 0.01f);
  EXPECT_EQ(tally->rankMarker->getPosition().y, 126);
  EXPECT_EQ(tally->rankBar->getRotation(), 15);
}

// 50 and 10 lie exactly on a threshold and must get its grade, while 31 lies just above one.
INSTANTIATE_TEST_SUITE_P(Ranks, RankMarker,
                         ::testing::Values(MarkerCase{"65", 0}, MarkerCase{"50", 1}, MarkerCase{"31", 3},
                                           MarkerCase{"10", 5}, MarkerCase{"0", 6}));

struct BannerCase {
  const char* score;
  int rank;
  bool banner;
};

class NewRecordBanner : public TallyScreen, public ::testing::WithParamInterface<BannerCase> {};

// No score is stored, so every case is a new record, even the failed one. The rank alone decides
// whether the banner appears.
TEST_P(NewRecordBanner, ShowsOnlyForTheTopThreeRanks) {
  CalcScoreLayer* tally = open(kLevelOne, false, GetParam().score);
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->rank, GetParam().rank);
  EXPECT_TRUE(tally->isNewRecord);
  // The banner is due at 0.75 s for each grade passed: 5.25 s for rank 0 and 3.75 s for rank 2.
  // The tree is taken 0.1 s later, while the tally is still on stage.
  watch(kTallyStart + 0.75f * static_cast<float>(7 - GetParam().rank) + 0.1f);
  tree = engine::StepDriver::dumpTree(Director::shared().getRunningScene());
  EXPECT_EQ(showsBanner(), GetParam().banner) << tree;
  EXPECT_EQ(count("hiScore01.mp3"), GetParam().banner ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(FirstPlays, NewRecordBanner,
                         ::testing::Values(BannerCase{"65", 0, true}, BannerCase{"55", 1, true},
                                           BannerCase{"45", 2, true}, BannerCase{"35", 3, false},
                                           BannerCase{"25", 4, false}, BannerCase{"15", 5, false},
                                           BannerCase{"5", 6, false}));

// 65 still earns the top rank, so only the stored 70 can hold the banner back. Watching to 5.5 s
// goes past the 5.25 s at which it would have come.
TEST_F(TallyScreen, NoBannerWhenTheBestScoreStands) {
  save(keys::levelScore("1"), "70");
  CalcScoreLayer* tally = open(kLevelOne, false, "65");
  EXPECT_FALSE(tally->isNewRecord);
  watch(kTallyStart + 5.5f);
  EXPECT_EQ(count("hiScore01.mp3"), 0);
}

struct HandOverCase {
  bool arcade;
  const char* score;
  const char* next;
};

class HandOver : public TallyScreen, public ::testing::WithParamInterface<HandOverCase> {};

// 8.2 s is enough for the longest tally, so the same wait serves all cases. A pass goes on by
// mode, while a fail leads to the same screen in both.
TEST_P(HandOver, GoesOnByModeAndResult) {
  open(kLevelOne, GetParam().arcade, GetParam().score);
  watch(kTallyStart + 8.2f);
  EXPECT_EQ(nextScreen, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Modes, HandOver,
                         ::testing::Values(HandOverCase{false, "45", "WinLayer"}, HandOverCase{false, "5", "FailLayer"},
                                           HandOverCase{true, "45", "ArcadeMenuLayer"},
                                           HandOverCase{true, "5", "FailLayer"}));

// The arcade counters go to 1, while the score of this level and the state of the next one stay
// unsaved.
TEST_F(TallyScreen, AnArcadePassCountsTheStageAndLeavesTheStageRecordsAlone) {
  open(kLevelOne, true, "45");
  EXPECT_EQ(saved(keys::kArcadeReached), "1");
  EXPECT_EQ(saved(keys::kArcadeBest), "1");
  EXPECT_EQ(saved(keys::kArcadeFailed), "");
  EXPECT_EQ(saved(keys::levelScore("1")), "");
  EXPECT_EQ(saved(keys::levelState(nameAt(1))), "");
}

// Level "15" is played outside the list; it grades seconds against its own
// six thresholds, the best first.
class UnlistedTally : public TallyScreen {
 protected:
  // Chosen by name because the level has no position in the list. This skips play, so a test that
  // cares about the arcade flag sets it itself.
  void openFifteen(const std::string& score) {
    ASSERT_TRUE(levels().setCurrentLevelNamed("15"));
    Director::shared().runWithScene(CalcScoreLayer::scene(score));
    driver.step();
  }
  // The time that exactly reaches grade `rank`, and one past the pass mark.
  static std::string reaching(int rank) { return fifteen().scores.at(static_cast<size_t>(rank)); }
  // More seconds are worse here. stoi cuts off any decimals, and adding 1 still lands above the
  // limit: a limit of 12.5 would give 13.
  static std::string failing() { return std::to_string(std::stoi(fifteen().scores.back()) + 1); }
  static const Level& fifteen() {
    for (const Level& level : levels().unlistedLevels) {
      if (level.name == "15") return level;
    }
    // There is no level to return a reference to, so a missing one ends the test with a clear
    // message.
    throw std::logic_error("no level 15 outside the list");
  }
  // Every saved key, decoded.
  static std::vector<std::string> savedKeys() {
    // Keys are stored encoded and must be decoded before their names can be searched.
    std::vector<std::string> names;
    for (const auto& [key, value] : engine::SettingsStore::shared().entries()) names.push_back(parseData(key));
    return names;
  }
};

TEST_F(UnlistedTally, KeepsOnlyItsOwnBestAndTheCoinsOfATopRank) {
  // Six top ranks on page 1 would open page 2 if the page rule ran.
  for (size_t i = 0; i < 6; ++i) save(keys::levelRank(nameAt(i)), "0");
  // Raised beforehand so that the next check can show that choosing this level lowers it.
  levels().isArcade = 1;
  openFifteen(reaching(0));
  EXPECT_EQ(levels().isArcade, 0);
  EXPECT_EQ(saved(keys::levelScore("15")), reaching(0));
  EXPECT_EQ(saved(keys::levelRank("15")), "0");
  EXPECT_EQ(saved(keys::kCoinCount), "2");
  // No level state and no arcade value may have been written under any name, so all keys are
  // searched instead of a few known ones.
  for (const std::string& key : savedKeys()) {
    EXPECT_EQ(key.find("_state"), std::string::npos) << key;
    EXPECT_NE(key.rfind("arcade_", 0), 0u) << key;
  }
}

// The first run is one grade worse than the stored one and must change nothing. The second is
// better and must replace both score and rank, and layer then gives the newly opened screen.
TEST_F(UnlistedTally, ABetterTimeReplacesTheBestAndAWorseOneDoesNot) {
  save(keys::levelScore("15"), reaching(3));
  save(keys::levelRank("15"), "3");
  openFifteen(reaching(4));
  EXPECT_EQ(saved(keys::levelScore("15")), reaching(3));
  EXPECT_EQ(saved(keys::levelRank("15")), "3");
  EXPECT_FALSE(layer()->isNewRecord);
  openFifteen(reaching(1));
  EXPECT_EQ(saved(keys::levelScore("15")), reaching(1));
  EXPECT_EQ(saved(keys::levelRank("15")), "1");
  EXPECT_TRUE(layer()->isNewRecord);
}

TEST_F(UnlistedTally, APassLeavesForTheWinScreenEvenWithTheArcadeFlagRaisedAfterwards) {
  openFifteen(reaching(2));
  // Set only after the result has been stored, so the choice of the next screen must not rely on
  // this flag alone.
  levels().isArcade = 1;
  watch(kTallyStart + 8.2f);
  EXPECT_EQ(nextScreen, "WinLayer");
  EXPECT_EQ(saved(keys::kArcadeReached), "");
}

// Rank 6 lies one past the six thresholds and stands for a fail. It is stored on entering, before
// the wait for the next screen.
TEST_F(UnlistedTally, AFailStoresRankSixAndLeavesForTheFailScreen) {
  openFifteen(failing());
  EXPECT_EQ(saved(keys::levelRank("15")), "6");
  watch(kTallyStart + 2.2f);
  EXPECT_EQ(nextScreen, "FailLayer");
}

// Runs the tally until its labels exist, then lets its count finish.
class Counting : public TallyScreen {
 protected:
  // The extra step covers a timer that fires one step late, so that the label exists when the
  // pointer is returned.
  CalcScoreLayer* countFrom(int index, const std::string& score) {
    CalcScoreLayer* tally = open(index, false, score);
    watch(kTallyStart + kOneStep);
    return tally;
  }
};

struct StepCase {
  const char* score;
  int firstTick;
};

// Calls the tick by hand, so the size of the step is read without waiting for the timer.
class CountingStep : public Counting, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CountingStep, GrowsWithTheScore) {
  CalcScoreLayer* tally = countFrom(kLevelOne, GetParam().score);
  ASSERT_NE(tally->tallyLabel, nullptr);
  // The timer may already have ticked while countFrom was watching, so the count is put back to
  // zero to make the label show a single step.
  tally->tallyValue = 0;
  tally->scoreLabelAnimate(0);
  EXPECT_EQ(tally->tallyLabel->getString(), std::to_string(GetParam().firstTick));
}

// The scores come in pairs around each limit, which belongs to the smaller step: 3000 still counts
// by 39 and 3001 by 59. Scores up to 100 count by 1.
INSTANTIATE_TEST_SUITE_P(Steps, CountingStep,
                         ::testing::Values(StepCase{"3001", 59}, StepCase{"3000", 39}, StepCase{"2001", 39},
                                           StepCase{"2000", 29}, StepCase{"1001", 29}, StepCase{"1000", 24},
                                           StepCase{"501", 24}, StepCase{"500", 19}, StepCase{"301", 19},
                                           StepCase{"300", 9}, StepCase{"201", 9}, StepCase{"200", 3},
                                           StepCase{"101", 3}, StepCase{"100", 1}, StepCase{"2", 1}));

// A score of 205 counts in steps of 9, so a tick from 200 would reach 209 and must be cut back to
// 205.
TEST_F(Counting, NeverPassesTheScore) {
  CalcScoreLayer* tally = countFrom(kLevelOne, "205");
  tally->tallyValue = 200;
  tally->scoreLabelAnimate(0);
  EXPECT_EQ(tally->tallyValue, 205);
  EXPECT_EQ(tally->tallyLabel->getString(), "205");
}

TEST_F(Counting, ReachesTheScoreBeforeTheScreenIsLeft) {
  CalcScoreLayer* tally = countFrom(kLevelOne, "45");
  watch(5.5f);
  // Makes sure that the tally is still running, since the pointer read next belongs to it.
  ASSERT_EQ(screen(), "CalcScoreLayer");
  EXPECT_EQ(tally->tallyValue, 45);
  EXPECT_EQ(tally->tallyLabel->getString(), "45");
}

// The count must be scheduled even with nothing to add, and then stop by itself. Both watches
// together end about 0.9 s into the tally, before a failed game leaves at 2 s, so the pointer is
// still good.
TEST_F(Counting, AScoreOfZeroCountsOnceAndShowsZero) {
  CalcScoreLayer* tally = countFrom(kLevelOne, "0");
  EXPECT_TRUE(tally->isScheduled(&CalcScoreLayer::scoreLabelAnimate));
  watch(0.1f);
  EXPECT_EQ(tally->tallyValue, 0);
  EXPECT_EQ(tally->tallyLabel->getString(), "0");
  // One tick of 0.35 s and the extra one.
  watch(0.8f);
  EXPECT_FALSE(tally->isScheduled(&CalcScoreLayer::scoreLabelAnimate));
}

// The score "0.5" must read "0.50" on each of 20 single steps, so the format can't differ between
// the first label and later ticks.
TEST_F(Counting, LevelSeventeenShowsTwoDecimalsThroughoutTheCount) {
  CalcScoreLayer* tally = countFrom(kLevelSeventeen, "0.5");
  for (int i = 0; i < 20; ++i) {
    watch(kOneStep);
    EXPECT_EQ(tally->tallyLabel->getString(), "0.50") << "step " << i;
  }
}

}  // namespace
}  // namespace quillop
