// A party played through its screens on the headless host: bots for the
// players, the pass cards, the turns, the tallies, the standings and the
// podium, and what the party leaves in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/Base64.h"
#include "game/core/LevelManager.h"
#include "game/framework/LevelLayer.h"
#include "game/party/PartyPlacing.h"
#include "game/screens/party/PartyFlow.h"
#include "hosts/headless/game/RunningLayer.h"
#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

const Level& levelNamed(const std::string& name) {
  const LevelManager* levels = LevelManager::sharedLevelManager();
  for (const auto* list : {&levels->levels, &levels->unlistedLevels}) {
    for (const Level& level : *list) {
      if (level.name == name) return level;
    }
  }
  throw std::runtime_error("no level " + name);
}

// Every saved entry but the party's own two keys, as stored.
std::map<std::string, std::string> stageAndArcadeEntries() {
  std::map<std::string, std::string> entries;
  for (const auto& [key, value] : engine::SettingsStore::shared().entries()) {
    if (!parseData(key).starts_with("party_")) entries[key] = value;
  }
  return entries;
}

class PartyPlay : public ScreenScript {
 protected:
  PartyPlay() {
    // The running turn ends in an instant loss, as a mistake would end it.
    runner.commands().add("lose", headless::When::OnStage, [](headless::ScriptSession&, const headless::CommandArgs&) {
      headless::runningLayer<LevelLayer>()->instantOutAnimate();
    });
    // Once the turn is in play (past its guide), the pause button as a finger taps it.
    runner.commands().add("pause turn", headless::When::OnStage, [](headless::ScriptSession& session, const headless::CommandArgs&) {
      headless::stepUntil(session, "the turn did not start", [&session] {
        LevelLayer* level = headless::runningLayer<LevelLayer>();
        if (level != nullptr && level->isGuideShowing()) session.driver().tap({320, 568});
        return level != nullptr && level->playing();
      });
      headless::tapItem(session, *headless::runningLayer<LevelLayer>()->pauseButton());
      session.driver().step();
      session.driver().step();
    });
    runner.commands().add("remember ended", headless::When::Anytime,
                          [this](headless::ScriptSession&, const headless::CommandArgs&) { ended = party(); });
    runner.commands().add("remember entries", headless::When::Anytime,
                          [this](headless::ScriptSession&, const headless::CommandArgs&) { before = stageAndArcadeEntries(); });
    runner.commands().add("compare entries", headless::When::Anytime,
                          [this](headless::ScriptSession&, const headless::CommandArgs&) { after = stageAndArcadeEntries(); });
  }

  // Runs in a data folder that outlives the run, as the app's does.
  int runKept(const std::string& script) {
    std::istringstream in(script);
    printed.str("");
    return runner.run(in, printed, {.dataDir = kept.string()});
  }

  void SetUp() override { std::filesystem::create_directories(kept); }
  void TearDown() override { std::filesystem::remove_all(kept); }

  const Party& party() const { return PartyFlow::shared().party(); }

  std::filesystem::path kept = std::filesystem::temp_directory_path() /
                               ("quillop-party-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::optional<Party> ended;
  std::map<std::string, std::string> before;
  std::map<std::string, std::string> after;
};

TEST_F(PartyPlay, BotsOfDifferentSkillEndWithTheStandingsTheirResultsImply) {
  expectPasses(R"(
set first_launch 1
launch
party start 3 3 41
party bot 1 1
party bot 2 0.6
party bot 3 0.15
party run podium
expect scene PartyPodiumLayer
)");
  ASSERT_TRUE(party().finished());
  std::vector<int> sums(3, 0);
  bool resultsDiffer = false;
  for (int round = 0; round < party().roundCount(); ++round) {
    const Level& level = levelNamed(party().levelOfRound(round));
    const std::vector<PartyTurnResult> results = party().roundResults(round);
    const std::vector<int> places = partyPlaces(results, level.scores, level.scoreOrder);
    EXPECT_EQ(party().roundPlaces(round), places) << "round " << round + 1 << ", level " << level.name;
    for (size_t seat = 0; seat < sums.size(); ++seat) sums[seat] += partyPointsForPlace(places[seat]);
    resultsDiffer = resultsDiffer || !(results[0] == results[1] && results[1] == results[2]);
  }
  EXPECT_EQ(party().totals(), sums);
  EXPECT_EQ(party().standings(), placesByPoints(sums));
  // The skills tell the bots apart somewhere in three rounds.
  EXPECT_TRUE(resultsDiffer);
}

TEST_F(PartyPlay, TwoPlayersOfARoundMeetTheSameDrawsAndShareTheirPlace) {
  // The same bot at the same skill can only tie every round if the round's
  // draws were restored for each of them, the weaker player between them.
  expectPasses(R"(
set first_launch 1
launch
party start 3 5 7
party bot 1 1
party bot 2 0.3
party bot 3 1
party run standings
expect label "Standings"
party run podium
)");
  for (int round = 0; round < party().roundCount(); ++round) {
    const std::vector<PartyTurnResult> results = party().roundResults(round);
    EXPECT_EQ(results[0], results[2]) << "level " << party().levelOfRound(round);
    EXPECT_EQ(party().roundPlaces(round)[0], party().roundPlaces(round)[2]);
  }
  EXPECT_EQ(party().standings()[0], 1);
  EXPECT_EQ(party().standings()[2], 1);
}

TEST_F(PartyPlay, AnInstantLossPlacesLastAndTheTallySaysSo) {
  expectPasses(R"(
set first_launch 1
launch
party start 2 3 3
party bot 1 1
party bot 2 0
party run pass
tap 320 568
step 3
lose
wait 2
expect scene PartyPassLayer
expect label "Pass the phone to Player 2"
party run tally
expect label "Out!"
)");
  ASSERT_EQ(party().state().places.size(), 1u);
  EXPECT_TRUE(party().roundResults(0)[0].instantLoss);
  EXPECT_EQ(party().roundPlaces(0), (std::vector<int>{2, 1}));
}

// Thirty rounds over three parties: nearly every mini-game has a turn.
TEST_F(PartyPlay, LeavesEveryStageAndArcadeKeyAsItWas) {
  expectPasses(R"(
set first_launch 1
set coin_count 23
set key_count 2
set level_1_rank 2
set level_1_score 40
set level_13_state 1
set arcade_best 5
set arcade_failed 1
setint soundSwitch 1
launch
remember entries
party start 2 10 99
party bot 1 0.8
party bot 2 0.4
party run podium
party start 2 10 100
party bot 1 1
party bot 2 0.2
party run podium
party start 2 10 101
party bot 1 0.6
party bot 2 0
party run podium
compare entries
)");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(after, before);
}

TEST_F(PartyPlay, AKilledPartyResumesFromHomeAtTheSamePlayerAndRound) {
  ASSERT_EQ(runKept(R"(
set first_launch 1
launch
wait 1
expect nolabel "Resume party"
party start 3 3 12
party bot 1 1
party run pass
tap 320 568
step 3
party run pass
expect label "Pass the phone to Player 2"
)"), 0) << output();
  const int turnsBefore = static_cast<int>(party().state().turns.size());

  // The app is gone; launched again, home offers the party back.
  ASSERT_EQ(runKept(R"(
launch
wait 1
expect label "Resume party"
tap 320 290
wait 0.5
expect scene PartyPassLayer
expect label "Pass the phone to Player 2"
print party
)"), 0) << output();
  EXPECT_NE(output().find("round 1 of 3, player 2"), std::string::npos) << output();
  EXPECT_EQ(static_cast<int>(party().state().turns.size()), turnsBefore);
}

TEST_F(PartyPlay, APartyKilledAfterItsLastTurnResumesAtTheFinalStandings) {
  ASSERT_EQ(runKept(R"(
set first_launch 1
launch
party start 2 3 4
party bot 1 1
party bot 2 0.5
party run tally
party run standings
party run tally
party run standings
party run tally
)"), 0) << output();
  ASSERT_TRUE(party().finished());

  ASSERT_EQ(runKept(R"(
launch
wait 1
tap 320 290
wait 0.5
expect scene PartyStandingsLayer
party run podium
expect key party_progress ""
)"), 0) << output();
}

TEST_F(PartyPlay, EndingFromPauseKeepsTheFinishedRoundsAndGoesToTheFinalStandings) {
  expectPasses(R"(
set first_launch 1
launch
party start 2 5 8
party bot 1 1
party bot 2 1
party run standings
party run pass
tap 320 568
pause turn
tap 320 368
wait 0.2
tap 450 338
wait 0.2
expect scene PartyStandingsLayer
expect key party_progress ""
party run podium
expect scene PartyPodiumLayer
remember ended
tap 220 90
wait 0.2
expect scene ReadyLayer1
)");
  ASSERT_TRUE(ended.has_value());
  EXPECT_TRUE(ended->finished());
  EXPECT_EQ(ended->roundCount(), 1);
  EXPECT_EQ(ended->state().turns.size(), 2u);
  // Play again: the same players for all five rounds, from the first turn.
  EXPECT_EQ(party().players(), ended->players());
  EXPECT_EQ(party().roundCount(), 5);
  EXPECT_TRUE(party().state().turns.empty());
}

}  // namespace
}  // namespace quillop::testing
