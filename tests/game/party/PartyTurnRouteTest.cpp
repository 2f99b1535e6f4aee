// During a party turn a mini-game's end reaches the party, not the stage
// tally or the instant-out screens, and writes nothing of the stage's.
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/TallyHandOver.h"
#include "game/party/PartyTurnRoute.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {
namespace {

// Each test starts a probe level, ends it through the tally or an instant loss, and looks at what
// the party's handler received. The handler stores the result and swaps in an empty scene, and the
// saved settings are compared before and after to show that nothing was written. The parameter is
// the arcade flag, because a party turn must come out the same whichever value was left behind.
// The route is global, so it is set up and cleared around each test.
class PartyTurnRoute : public FrameworkTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    routeTurnsToParty([this](const PartyTurnResult& result) {
      received = result;
      // The party takes over the screen, as its own cards will.
      engine::Director::shared().replaceScene(engine::Scene::create());
    });
  }
  void TearDown() override {
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed;
    // it would also catch results in later tests that expect no route.
    routeTurnsToParty(nullptr);
    FrameworkTest::TearDown();
  }

  std::optional<PartyTurnResult> received;
};

TEST_P(PartyTurnRoute, ANormalEndHandsTheScoreToTheParty) {
  LevelManager::sharedLevelManager()->isArcade = GetParam();
  startProbe();
  driver.step(kStepsBeforePlay + 1);
  // The snapshot is taken once play has begun, so the comparison covers only what the ending
  // writes.
  const auto before = engine::SettingsStore::shared().entries();
  showTally("37.5 s");
  driver.step(5);
  ASSERT_TRUE(received.has_value());
  // The tally's text carries a unit, and only its number reaches the party: "37.5 s" arrives as
  // 37.5.
  EXPECT_EQ(*received, (PartyTurnResult{37.5, false}));
  // Replacing the scene must also destroy the level, which the probe's count of living instances
  // shows.
  EXPECT_EQ(ProbeLevel::alive, 0);
  EXPECT_EQ(engine::SettingsStore::shared().entries(), before);
}

TEST_P(PartyTurnRoute, AnInstantLossHandsALossToTheParty) {
  LevelManager::sharedLevelManager()->isArcade = GetParam();
  ProbeLevel* game = startProbe();
  driver.step(kStepsBeforePlay + 1);
  const auto before = engine::SettingsStore::shared().entries();
  game->loseInstantly(InstantOutMistake);
  driver.wait(1.25f);
  ASSERT_TRUE(received.has_value());
  EXPECT_TRUE(received->instantLoss);
  EXPECT_NE(runningLayerClass(), "InstantOutLayer");
  EXPECT_NE(runningLayerClass(), "FailLayer");
  EXPECT_EQ(engine::SettingsStore::shared().entries(), before);
}

// The same level is started twice, as for two players in a row, with a new snapshot before each
// start. If the first start wrote the launch key, the second player would no longer get a first
// play.
TEST_P(PartyTurnRoute, AFirstPlayLeavesTheLaunchKeyUnwrittenForEveryPlayer) {
  for (int turn = 0; turn < 2; ++turn) {
    const auto before = engine::SettingsStore::shared().entries();
    startProbe();
    driver.step();
    EXPECT_EQ(engine::SettingsStore::shared().entries(), before) << "turn " << turn;
  }
  EXPECT_EQ(Common::getDataByKey(keys::levelLaunch("99")), "");
}

INSTANTIATE_TEST_SUITE_P(StageAndArcadeFlags, PartyTurnRoute, ::testing::Values(0, 1));

class NoPartyTurnRoute : public FrameworkTest {};

TEST_F(NoPartyTurnRoute, TheTallyStillTakesTheResult) {
  // Without a route both hand-over calls return false, and the result goes on to the usual tally.
  EXPECT_FALSE(partyTurnsAreRouted());
  EXPECT_FALSE(handResultToParty("12"));
  EXPECT_FALSE(handInstantLossToParty());
  startProbe();
  driver.step(kStepsBeforePlay + 1);
  showTally("12");
  driver.step();
  EXPECT_EQ(runningLayerClass(), "CalcScoreLayer");
}

}  // namespace
}  // namespace quillop::testing
