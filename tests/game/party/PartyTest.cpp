// A party's rounds: who plays next, the mini-games it draws, the seed every
// turn of a round starts from, and the standings its results give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "game/party/Party.h"
#include "game/party/PartyLevelDraw.h"
#include "tests/game/party/PartyLevels.h"

namespace quillop {
namespace {

// Parties are built from numbered players through Party::start, fed one result per turn with
// recordTurn, and then asked for their rounds, places, points and totals. These thresholds run
// from the best score down, and with them the higher score takes the better place. Other tests
// draw level orders and raw random numbers to show that a seed fixes them. The random generator is
// shared state, so beginTurn has to come right before the draws being compared.
const std::vector<std::string> kThresholds = {"60", "50", "40", "30", "20", "10"};

// The remainders keep colour and face indices in range for any count, so a list that Party::start
// refuses for its length is refused for that alone.
std::vector<PartyPlayer> players(int count) {
  std::vector<PartyPlayer> list;
  for (int i = 0; i < count; ++i)
    list.push_back({"Player " + std::to_string(i + 1), i % kPartyColourCount, i % kPartyFaceCount});
  return list;
}

// Callers must pass counts that Party::start accepts, because the result is dereferenced even
// after a failed expectation. ASSERT_TRUE cannot be used in a function that returns a value.
Party startParty(int playerCount, int rounds, std::uint32_t seed = 7) {
  auto party = Party::start(players(playerCount), rounds, allPartyLevelNames(), seed);
  EXPECT_TRUE(party.has_value());
  return *party;
}

// Results go in player order, since recordTurn credits whoever is current. A list shorter than the
// number of players leaves the round open.
void playRound(Party &party, const std::vector<PartyTurnResult> &results) {
  for (const auto &result : results) party.recordTurn(result, kThresholds, true);
}

TEST(PartyStart, TakesOnlyWhatAPartyAllows) {
  const auto names = allPartyLevelNames();
  EXPECT_TRUE(Party::start(players(2), 3, names, 1));
  EXPECT_TRUE(Party::start(players(8), 10, names, 1));
  EXPECT_FALSE(Party::start(players(1), 3, names, 1));
  EXPECT_FALSE(Party::start(players(9), 3, names, 1));
  for (int rounds : {0, 1, 4, 6, 11}) EXPECT_FALSE(Party::start(players(3), rounds, names, 1)) << rounds;
  // Each case from here on spoils one field of one player in a list that would otherwise pass, so
  // the refusal can only come from that field.
  auto unnamed = players(3);
  unnamed[1].name.clear();
  EXPECT_FALSE(Party::start(unnamed, 3, names, 1));
  auto badColour = players(3);
  // Valid colours run from 0 to the count less one, so the count itself is the first value
  // outside.
  badColour[2].colour = kPartyColourCount;
  EXPECT_FALSE(Party::start(badColour, 3, names, 1));
  auto badFace = players(3);
  badFace[0].face = -1;
  EXPECT_FALSE(Party::start(badFace, 3, names, 1));
}

TEST(PartyLevelDraw, PlaysEveryLevelOnceBeforeAnyComesAgain) {
  const auto names = allPartyLevelNames();
  for (std::uint32_t seed : {0u, 1u, 99u, 0xFFFFFFFFu}) {
    const auto order = drawPartyLevels(names, 60, seed);
    ASSERT_EQ(order.size(), 60u);
    // The order is cut into consecutive blocks as long as the level list, and a block without
    // repeats holds every level once. A shorter block left at the end is not checked here.
    for (size_t start = 0; start + names.size() <= order.size(); start += names.size()) {
      const std::set<std::string> run(order.begin() + static_cast<long>(start),
                                      order.begin() + static_cast<long>(start + names.size()));
      EXPECT_EQ(run.size(), names.size()) << seed;
    }
    // Neighbours are compared over the whole order, which covers the seams where one block's last
    // level meets the next block's first.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << seed << " at " << i;
  }
  EXPECT_EQ(drawPartyLevels(names, 10, 5), drawPartyLevels(names, 10, 5));
  EXPECT_NE(drawPartyLevels(names, 10, 5), drawPartyLevels(names, 10, 6));
}

// Rounds and players both count from 0, and the player moves fastest: three players over three
// rounds give nine turns.
TEST(PartyTurns, GoPlayerByPlayerThenRoundByRound) {
  Party party = startParty(3, 3);
  std::vector<std::pair<int, int>> seen;
  while (!party.finished()) {
    seen.emplace_back(party.currentRound(), party.currentPlayer());
    party.recordTurn({30, false}, kThresholds, true);
  }
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                     {1, 2}, {2, 0}, {2, 1}, {2, 2}};
  EXPECT_EQ(seen, expected);
  // A result that arrives after the party has finished is ignored, so the count stays at nine.
  party.recordTurn({60, false}, kThresholds, true);
  EXPECT_EQ(party.state().turns.size(), 9u);
}

// The draws are taken straight after beginTurn, which starts the shared generator from the current
// round's seed. Twenty numbers are enough to tell two sequences apart.
std::vector<long> drawsOfOneTurn(const Party &party) {
  party.beginTurn();
  std::vector<long> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(draw::raw());
  return draws;
}

TEST(PartyFairness, EveryPlayerOfARoundMeetsTheSameDraws) {
  Party party = startParty(3, 3);
  const auto first = drawsOfOneTurn(party);
  party.recordTurn({10, false}, kThresholds, true);
  // Whatever the first turn drew beyond, the next one starts over.
  for (int i = 0; i < 7; ++i) draw::raw();
  EXPECT_EQ(drawsOfOneTurn(party), first);
  party.recordTurn({10, false}, kThresholds, true);
  EXPECT_EQ(drawsOfOneTurn(party), first);
  party.recordTurn({10, false}, kThresholds, true);
  // Three turns have been recorded by now, so the party is in its second round and beginTurn uses
  // another seed.
  EXPECT_NE(drawsOfOneTurn(party), first) << "a new round meets new draws";
  EXPECT_NE(startParty(3, 3, 8).roundSeed(0), party.roundSeed(0));
}

TEST(PartyStandings, SumThePointsOfEveryRound) {
  Party party = startParty(3, 3);
  playRound(party, {{55, false}, {41, false}, {12, false}});  // 10, 7, 5
  EXPECT_EQ(party.roundPlaces(0), (std::vector<int>{1, 2, 3}));
  // An instant loss takes last place and 5 points, while the two equal scores share first place
  // and get 10 each.
  playRound(party, {{0, true}, {30, false}, {30, false}});  // 5, 10, 10
  EXPECT_EQ(party.roundPoints(1), (std::vector<int>{5, 10, 10}));
  EXPECT_EQ(party.totals(), (std::vector<int>{15, 17, 15}));
  // Totals are 10+5, 7+10 and 5+10. The two players on 15 share place 2 behind the 17.
  EXPECT_EQ(party.standings(), (std::vector<int>{2, 1, 2}));
  playRound(party, {{60, false}, {5, false}, {20, false}});  // 10, 5, 7
  EXPECT_TRUE(party.finished());
  EXPECT_EQ(party.totals(), (std::vector<int>{25, 22, 22}));
  EXPECT_EQ(party.standings(), (std::vector<int>{1, 2, 2}));
}

// The first player's 60 belongs to a second round that the other player never finishes, so endNow
// drops it. One round is left, in which 40 beats 10 and the points are 7 and 10.
TEST(PartyStandings, EndingEarlyKeepsOnlyFinishedRounds) {
  Party party = startParty(2, 5);
  playRound(party, {{10, false}, {40, false}});
  party.recordTurn({60, false}, kThresholds, true);
  party.endNow();
  EXPECT_TRUE(party.finished());
  EXPECT_EQ(party.roundCount(), 1);
  EXPECT_EQ(party.totals(), (std::vector<int>{7, 10}));
  EXPECT_EQ(party.standings(), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace quillop
