// What the tests of the levels that ask one timed question at a time share:
// the level fixture plus waiting for a question to open, the rating words on
// show, and the checks every such level must pass (the bot plays to the
// tally, a slipping bot loses, pause holds the answer clock).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/framework/RatingMarks.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop::testing {

struct RatingCase {
  int ms;
  Rating rating;
};

template <class Layer, int Name>
class QuestionLevelTest : public LevelTest<Layer, Name> {
 protected:
  using Base = LevelTest<Layer, Name>;

  bool untilOpen() {
    return Base::stepUntil([this] { return Base::game->questionOpen(); });
  }
  int wordsShown() const {
    int shown = 0;
    for (Rating rating : {Rating::Okay, Rating::Good, Rating::Great, Rating::Perfect, Rating::Bad}) {
      shown += Base::game->marks().word(rating)->isVisible() ? 1 : 0;
    }
    return shown;
  }

  // The open question answered rightly with the clock at `ms`: the circle
  // and that rating's word show with its sound, and the time counts.
  void expectARightAnswerRated(const RatingCase& rated) {
    ASSERT_TRUE(untilOpen());
    const int before = Base::game->totalTime();
    Base::game->setClock(rated.ms);
    Base::pressNow(static_cast<size_t>(Base::game->rightButton()));
    Base::driver.step();
    EXPECT_TRUE(Base::game->marks().circle()->isVisible());
    EXPECT_TRUE(Base::game->marks().word(rated.rating)->isVisible());
    EXPECT_EQ(wordsShown(), 1);
    EXPECT_TRUE(Base::sound->wasStarted(std::string(ratingName(rated.rating)) + ".mp3"));
    EXPECT_EQ(Base::game->totalTime(), before + rated.ms);
    EXPECT_FALSE(Base::game->questionOpen());
  }

  // The bot plays a whole round; its result lies between `fastest` and `slowest`.
  void expectTheBotReachesTheTallyBetween(int fastest, int slowest) {
    Base::start();
    Base::game->setBotEnabled(true);
    ASSERT_TRUE(Base::reachTally());
    const int result = std::stoi(Base::tally()->scoreString);
    EXPECT_GE(result, fastest);
    EXPECT_LE(result, slowest);
  }
  // A bot that always slips taps a wrong button on the first question.
  void expectASlippingBotLosesAtOnce() {
    Base::start();
    Base::game->botPlayer().setSkill({.slipPercent = 100});
    Base::game->setBotEnabled(true);
    ASSERT_TRUE(untilOpen());
    ASSERT_TRUE(Base::stepUntil([this] { return Base::sound->wasStarted("bad.mp3"); }, 120));
    ASSERT_TRUE(Base::reachInstantOut());
  }
  // Paused longer than a question may take, the clock stands and the
  // question stays open; resumed, it runs on.
  void expectPauseHoldsTheClock(float longerThanAQuestion) {
    Base::start();
    ASSERT_TRUE(untilOpen());
    Base::driver.step(20);
    Base::game->pauseMenuClicked(Base::game->pauseButton());
    Base::driver.step();
    const int held = Base::game->clock();
    Base::driver.wait(longerThanAQuestion);
    EXPECT_EQ(Base::game->clock(), held);
    EXPECT_TRUE(Base::game->questionOpen());
    LevelLayer::operateAllSchedulerAndActions(Base::game, 1);
    Base::driver.step(10);
    EXPECT_GT(Base::game->clock(), held);
  }
};

}  // namespace quillop::testing
