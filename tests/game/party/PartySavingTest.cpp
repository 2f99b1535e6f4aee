// A party's saved data: its own two keys, read back whole after the app is
// gone, and nothing else in the store touched.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/party/PartySaving.h"
#include "tests/game/FreshGameTest.h"
#include "tests/game/party/PartyLevels.h"

namespace quillop {
namespace {

// Smaller scores are better here, which is why the calls to recordTurn pass false as their last
// argument.
const std::vector<std::string> kThresholds = {"0.20", "0.30", "0.45", "0.65", "0.90", "1.30"};

// Names as players type them: spaces, a line break, other scripts, Base64's own
// pad.
const std::vector<PartyPlayer> kPlayers = {{"Ann Lee", 0, 3}, {"二号\nplayer", 5, 7}, {"민지", 2, 0}, {"=", 7, 1}};

// Six turns for four players: the first four close round 0 with places 2, 3, 1, 4, the other two
// open round 1. The last turn has to be the instant loss, since the broken texts below look for
// these places and for a flag of 1 just before them.
Party partyUnderWay() {
  auto party = Party::start(kPlayers, 5, allPartyLevelNames(), 2024);
  EXPECT_TRUE(party.has_value());
  for (double score : {0.25, 0.5, 0.125, 1.75, 0.3}) party->recordTurn({score, false}, kThresholds, false);
  party->recordTurn({0, true}, kThresholds, false);
  return *party;
}

// Opens the same folder again, as a relaunched app would.
void relaunch(const std::filesystem::path &folder) {
  // Leaves the folder first, so that the next call is a change of folder and not a repeat of the
  // one in use.
  engine::SettingsStore::useFolder();
  engine::SettingsStore::useFolder(folder.string());
}

class PartySaving : public FreshGameTest {};

TEST_F(PartySaving, APartyResumesAtTheSamePlayerAndRound) {
  const Party party = partyUnderWay();
  saveParty(party);
  relaunch(folder);
  const auto resumed = savedParty();
  ASSERT_TRUE(resumed.has_value());
  EXPECT_EQ(resumed->state(), party.state());
  // Rounds and players count from 0: six turns by four players make one full round and two turns,
  // so seat 2 is next. The level and seed must match too, or the players left in the round would
  // meet a different game from those before them.
  EXPECT_EQ(resumed->currentRound(), 1);
  EXPECT_EQ(resumed->currentPlayer(), 2);
  EXPECT_EQ(resumed->levelOfRound(1), party.levelOfRound(1));
  EXPECT_EQ(resumed->roundSeed(1), party.roundSeed(1));
  EXPECT_EQ(resumed->players()[1].name, "二号\nplayer");

  forgetSavedParty();
  // Reopening before the check shows that the removal itself was saved.
  relaunch(folder);
  EXPECT_FALSE(savedParty().has_value());
}

TEST_F(PartySaving, TheLastPlayersAreOfferedAgain) {
  EXPECT_TRUE(lastPartyPlayers().empty());
  saveLastPartyPlayers(kPlayers);
  relaunch(folder);
  EXPECT_EQ(lastPartyPlayers(), kPlayers);
}

TEST(PartyText, RejectsWhatIsNotAWholeParty) {
  const std::string good = partyText(partyUnderWay().state());
  ASSERT_TRUE(partyFromText(good).has_value());
  // Swaps the first match only. If the pattern is missing, find gives npos and replace throws, so
  // a change of the text format fails the test and cannot leave a case that breaks nothing.
  auto replaced = [&](const std::string &from, const std::string &to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Most cases spoil one detail of a text known to parse, so a rejection can be put down to that
  // detail.
  const std::vector<std::pair<const char *, std::string>> broken = {
      {"empty", ""},
      {"other header", replaced("party 1", "party 2")},
      {"cut short", good.substr(0, good.size() / 2)},
      {"cut at the last line", replaced("end\n", "")},
      {"a line after the end", good + "level 3\n"},
      {"unknown line", good + "bonus 3\n"},
      {"a place out of range", replaced("places 2", "places 9")},
      {"a place that is no number", replaced("places 2", "places x")},
      {"a finished round without places", replaced("places 2 3 1 4\n", "")},
      {"a score with junk", replaced("turn 0.25", "turn 0.25x")},
      {"an instant flag of 2", replaced(" 1\nplaces", " 2\nplaces")},
      {"a trailing word", replaced("seed 2024", "seed 2024 5")},
      {"a negative seed", replaced("seed 2024", "seed -1")},
  };
  for (const auto &[what, text] : broken) EXPECT_FALSE(partyFromText(text).has_value()) << what;
  EXPECT_TRUE(partyPlayersFromText("player QQ== 1 1\n").empty()) << "one player makes no party";
}

// The whole store, keys and values as they lie on disk, without the party's
// own.
std::map<std::string, std::string> storeWithoutPartyKeys() {
  // A copy, so erasing the party's entries here leaves the store itself alone. Stored keys are
  // encoded and have to pass through parseData before they compare with the plain names.
  auto entries = engine::SettingsStore::shared().entries();
  std::erase_if(entries, [](const auto &entry) {
    const std::string key = parseData(entry.first);
    return key == keys::kPartyPlayers || key == keys::kPartyProgress;
  });
  return entries;
}

TEST_F(PartySaving, APartyLeavesEveryOtherKeyAsItWas) {
  Common::saveDataByKeyValue(keys::kCoinCount, "42");
  Common::saveDataByKeyValue(keys::kArcadeBest, "7");
  for (const auto &name : allPartyLevelNames()) {
    Common::saveDataByKeyValue(keys::levelScore(name), "12");
    Common::saveDataByKeyValue(keys::levelRank(name), "2");
    Common::saveDataByKeyValue(keys::arcadeScore(name), "3");
  }
  // Taken after the sample entries are written and before the party saves anything. Comparing
  // whole maps later catches keys that were added or lost as well as changed values.
  const auto before = storeWithoutPartyKeys();

  saveLastPartyPlayers(kPlayers);
  auto party = Party::start(kPlayers, 3, allPartyLevelNames(), 5);
  ASSERT_TRUE(party.has_value());
  while (!party->finished()) {
    party->beginTurn();
    // Three rounds of four players make twelve turns, with seat 1 losing instantly in each round,
    // so both kinds of result get saved.
    party->recordTurn({0.4, party->currentPlayer() == 1}, kThresholds, false);
    // Saving inside the loop writes the party at every stage, including the finished one after its
    // last turn.
    saveParty(*party);
  }
  forgetSavedParty();
  relaunch(folder);

  EXPECT_EQ(storeWithoutPartyKeys(), before);
  // Forgetting the party drops its progress only; the list of players stays to be offered for the
  // next one.
  EXPECT_EQ(lastPartyPlayers(), kPlayers);
}

}  // namespace
}  // namespace quillop
