// What a graded result writes: best score and rank, the next level, the page
// gates, the arcade run's counters and the top-rank coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SavedKeys.h"
#include "game/screens/ResultSaving.h"
#include "tests/game/tally/TallyFixture.h"

namespace quillop {
namespace {

// Catalogue positions: level "1" grades more-is-better, level "17" less-is-better.
constexpr int kLevelOne = 0;
// Names and positions drift apart: level "17" sits at position 15. Saved keys are built from
// names, so a position has to go through nameAt() first.
constexpr int kLevelSeventeen = 15;

class StageSaving : public TallyFixture {
 protected:
  // play() has to come first, because saveStageResult takes the whole manager and no index: the
  // current level decides which keys are written. The result tells whether the play set a new
  // record.
  bool saveStage(int index, const std::string& score, int rank) {
    play(index, false);
    return saveStageResult(levels(), score, rank);
  }
  // Stores the same rank for the levels at positions [first, last].
  static void storeRanks(size_t first, size_t last, const std::string& rank) {
    for (size_t i = first; i <= last; ++i) save(keys::levelRank(nameAt(i)), rank);
  }
};

// With nothing stored, even a failing play counts as a new record and its rank 6 is kept. The
// failure shows only in the next level's state, which stays unset and reads back as an empty
// string.
TEST_F(StageSaving, AFailedFirstPlayStillStoresItsScoreAndRank) {
  EXPECT_TRUE(saveStage(kLevelOne, "5", 6));
  EXPECT_EQ(saved(keys::levelScore("1")), "5");
  EXPECT_EQ(saved(keys::levelRank("1")), "6");
  EXPECT_EQ(saved(keys::levelState(nameAt(1))), "");
}

struct BestScoreCase {
  int index;
  const char* stored;
  const char* played;
  bool isNewRecord;
  const char* kept;
};

class BestScore : public StageSaving, public ::testing::WithParamInterface<BestScoreCase> {};

// Only the score decides the record here. No rank is stored beforehand, so the play's rank 3 is
// the level's first, and yet 35 against a stored 40 must still return false.
TEST_P(BestScore, IsReplacedOnlyByABetterScore) {
  const BestScoreCase& c = GetParam();
  const std::string name = nameAt(static_cast<size_t>(c.index));
  save(keys::levelScore(name), c.stored);
  EXPECT_EQ(saveStage(c.index, c.played, 3), c.isNewRecord);
  EXPECT_EQ(saved(keys::levelScore(name)), c.kept);
}

// Scores compare as numbers but are kept as text. A tie is no record, so "40.0" against "40"
// returns false and leaves the stored spelling alone. For position 15 the direction turns round:
// 0.30 beats 0.45 and 0.50 does not.
INSTANTIATE_TEST_SUITE_P(
    BothDirections, BestScore,
    ::testing::Values(BestScoreCase{kLevelOne, "40", "45", true, "45"}, BestScoreCase{kLevelOne, "40", "35", false, "40"},
                      BestScoreCase{kLevelOne, "40", "40", false, "40"},
                      BestScoreCase{kLevelOne, "40", "40.0", false, "40"},
                      BestScoreCase{kLevelSeventeen, "0.45", "0.30", true, "0.30"},
                      BestScoreCase{kLevelSeventeen, "0.45", "0.50", false, "0.45"},
                      BestScoreCase{kLevelSeventeen, "0.45", "0.45", false, "0.45"}));

struct BestRankCase {
  const char* stored;
  int played;
  const char* kept;
};

class BestRank : public StageSaving, public ::testing::WithParamInterface<BestRankCase> {};

TEST_P(BestRank, IsStoredFirstThenOnlyWhenLower) {
  // An empty stored value means the level was never played, so the key is left absent instead of
  // being written as an empty string.
  if (*GetParam().stored) save(keys::levelRank("1"), GetParam().stored);
  saveStage(kLevelOne, "30", GetParam().played);
  EXPECT_EQ(saved(keys::levelRank("1")), GetParam().kept);
}

// Lower ranks are better. A first play stores whatever it got, even 6; after that 1 replaces 3,
// but 3 does not replace 1.
INSTANTIATE_TEST_SUITE_P(Ranks, BestRank,
                         ::testing::Values(BestRankCase{"", 6, "6"}, BestRankCase{"", 2, "2"},
                                           BestRankCase{"3", 1, "1"}, BestRankCase{"1", 3, "1"},
                                           BestRankCase{"2", 2, "2"}, BestRankCase{"6", 5, "5"}));

struct UnlockCase {
  int index;
  int rank;
  bool opensNext;
};

class NextLevel : public StageSaving, public ::testing::WithParamInterface<UnlockCase> {};

// Pages hold six levels, so positions 5, 11 and 17 end the first three. A pass there does not open
// the next level, since that one waits for the page rule, and a single rank 0 among unplayed
// levels is too little for it. The modulo keeps the next position inside the catalogue when the
// last level is played.
TEST_P(NextLevel, OpensAfterAPassExceptAtTheEndOfTheFirstThreePages) {
  const UnlockCase& c = GetParam();
  saveStage(c.index, "1", c.rank);
  const size_t next = static_cast<size_t>(c.index + 1) % levels().levelCount();
  EXPECT_EQ(saved(keys::levelState(nameAt(next))), c.opensNext ? "1" : "") << "position " << c.index;
}

// Rank 5 is the worst pass and still opens the next level; rank 6 does not. Position 23 ends the
// fourth page, which has no such gate, so its pass opens the next level as usual.
INSTANTIATE_TEST_SUITE_P(Positions, NextLevel,
                         ::testing::Values(UnlockCase{0, 5, true}, UnlockCase{4, 0, true}, UnlockCase{4, 6, false},
                                           UnlockCase{5, 0, false}, UnlockCase{11, 0, false},
                                           UnlockCase{17, 3, false}, UnlockCase{6, 2, true},
                                           UnlockCase{18, 1, true}, UnlockCase{23, 0, true}));

// One entry per level of page one, in catalogue order; an empty string stands for an unplayed
// level.
struct PageCase {
  const char* label;
  std::vector<const char*> pageOneRanks;
  bool opensPageTwo;
};

class PageRule : public StageSaving, public ::testing::WithParamInterface<PageCase> {};

// The cases fit a net count: each rank 0 adds one, each failed or unplayed level takes one away,
// and ranks 1 to 5 count nothing. Page two opens at a net of four. Four top ranks and two middling
// give 4 and open it; four top ranks and one failed give 3 and do not; five top ranks and one
// failed give 4 again.
TEST_P(PageRule, OpensPageTwoWhenTopRanksOutweighFailedAndUnplayedLevels) {
  const auto& ranks = GetParam().pageOneRanks;
  for (size_t i = 0; i < ranks.size(); ++i) {
    if (*ranks[i]) save(keys::levelRank(nameAt(i)), ranks[i]);
  }
  // The rule is called directly because going through saveStage would store a rank of its own and
  // change the count.
  openPagesByTopRanks(levels().levels);
  EXPECT_EQ(saved(keys::levelState(nameAt(6))), GetParam().opensPageTwo ? "1" : "");
  EXPECT_EQ(saved(keys::levelState(nameAt(12))), "");
}

INSTANTIATE_TEST_SUITE_P(
    PageOne, PageRule,
    ::testing::Values(PageCase{"four top ranks, two middling", {"0", "0", "0", "0", "3", "5"}, true},
                      PageCase{"three top ranks", {"0", "0", "0", "1", "2", "3"}, false},
                      PageCase{"four top ranks, one failed", {"0", "0", "0", "0", "6", "3"}, false},
                      PageCase{"four top ranks, two unplayed", {"0", "0", "0", "0", "", ""}, false},
                      PageCase{"five top ranks, one failed", {"0", "0", "0", "0", "0", "6"}, true},
                      PageCase{"nothing played", {"", "", "", "", "", ""}, false}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so spaces and
      // commas are replaced: "three top ranks" becomes "three_top_ranks". The results must also
      // differ from each other.
      std::string name = info.param.label;
      for (char& c : name) {
        if (c == ' ' || c == ',') c = '_';
      }
      return name;
    });

// Positions 0, 1 and 3 hold rank 0, a net of three. Replaying position 2 at rank 1 leaves it
// there; improving it to rank 0 makes four and opens page two, although position 2 is not the
// page's last level.
TEST_F(StageSaving, ALaterImprovementOnPageOneOpensPageTwo) {
  storeRanks(0, 1, "0");
  storeRanks(3, 3, "0");
  storeRanks(4, 5, "3");
  save(keys::levelRank(nameAt(2)), "1");
  saveStage(2, "55", 1);
  EXPECT_EQ(saved(keys::levelState(nameAt(6))), "");
  saveStage(2, "65", 0);
  EXPECT_EQ(saved(keys::levelState(nameAt(6))), "1");
}

// Twelve top ranks open pages two and three in one save. For page four the six unplayed levels of
// page three count against them, 12 - 6 = 6, and it stays shut until those levels hold rank 0 too.
TEST_F(StageSaving, LaterPagesCountEveryEarlierLevel) {
  storeRanks(0, 11, "0");
  saveStage(11, "65", 0);
  EXPECT_EQ(saved(keys::levelState(nameAt(6))), "1");
  EXPECT_EQ(saved(keys::levelState(nameAt(12))), "1");
  EXPECT_EQ(saved(keys::levelState(nameAt(18))), "");
  storeRanks(12, 17, "0");
  openPagesByTopRanks(levels().levels);
  EXPECT_EQ(saved(keys::levelState(nameAt(18))), "1");
}

// Page one brings 4 and page two 5. Page two's 5 alone would pass the four needed for the first
// gate, but the gate to page three looks at the running total, and 9 is not enough for it.
TEST_F(StageSaving, TheSumRunsOnAcrossPages) {
  storeRanks(0, 3, "0");
  storeRanks(4, 5, "3");
  storeRanks(6, 10, "0");
  storeRanks(11, 11, "3");
  openPagesByTopRanks(levels().levels);
  EXPECT_EQ(saved(keys::levelState(nameAt(6))), "1");
  EXPECT_EQ(saved(keys::levelState(nameAt(12))), "");
}

struct ArcadeCase {
  int rank;
  const char* failed;
  const char* reached;
  const char* best;
  const char* failedAfter;
  const char* reachedAfter;
  const char* bestAfter;
};

class ArcadeCounters : public TallyFixture, public ::testing::WithParamInterface<ArcadeCase> {};

// Rank 6 adds one to the failures and leaves the other two counters alone. Any other rank adds one
// to the stages reached, and the best follows only when it is passed: 4 reached with best 4
// becomes 5 and 5, while 2 reached with best 9 becomes 3 and 9. An empty counter counts as zero.
TEST_P(ArcadeCounters, CountAFailureOrOneMoreStageReached) {
  const ArcadeCase& c = GetParam();
  save(keys::kArcadeFailed, c.failed);
  save(keys::kArcadeReached, c.reached);
  save(keys::kArcadeBest, c.best);
  play(kLevelOne, true);
  saveArcadeResult(levels().currentLevel, "12", c.rank);
  EXPECT_EQ(saved(keys::kArcadeFailed), c.failedAfter);
  EXPECT_EQ(saved(keys::kArcadeReached), c.reachedAfter);
  EXPECT_EQ(saved(keys::kArcadeBest), c.bestAfter);
  EXPECT_EQ(saved(keys::arcadeScore("1")), "12");
  EXPECT_EQ(saved(keys::arcadeRank("1")), std::to_string(c.rank));
  // An arcade play writes under its own keys and must leave the stage score of the same level
  // untouched.
  EXPECT_EQ(saved(keys::levelScore("1")), "");
}

INSTANTIATE_TEST_SUITE_P(Runs, ArcadeCounters,
                         ::testing::Values(ArcadeCase{6, "", "", "", "1", "", ""},
                                           ArcadeCase{6, "2", "5", "7", "3", "5", "7"},
                                           ArcadeCase{0, "", "", "", "", "1", "1"},
                                           ArcadeCase{3, "1", "4", "4", "1", "5", "5"},
                                           ArcadeCase{5, "0", "2", "9", "0", "3", "9"}));

struct ArcadeRecordCase {
  const char* stored;
  int rank;
  bool isNewRecord;
};

class ArcadeRecord : public TallyFixture, public ::testing::WithParamInterface<ArcadeRecordCase> {};

// The return value and the stored rank follow different rules. The new rank is written even when
// it is worse, so a stored 1 followed by 3 returns false and leaves 3.
TEST_P(ArcadeRecord, IsABetterRankThanTheRunStored) {
  if (*GetParam().stored) save(keys::arcadeRank("1"), GetParam().stored);
  play(kLevelOne, true);
  EXPECT_EQ(saveArcadeResult(levels().currentLevel, "30", GetParam().rank), GetParam().isNewRecord);
  EXPECT_EQ(saved(keys::arcadeRank("1")), std::to_string(GetParam().rank));
}

// A first arcade play is no record even at rank 0, unlike a first stage play, which does return
// true.
INSTANTIATE_TEST_SUITE_P(Ranks, ArcadeRecord,
                         ::testing::Values(ArcadeRecordCase{"3", 1, true}, ArcadeRecordCase{"1", 3, false},
                                           ArcadeRecordCase{"2", 2, false}, ArcadeRecordCase{"", 0, false}));

struct CoinCase {
  int rank;
  const char* before;
  const char* after;
};

class TopRankCoins : public TallyFixture, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(TopRankCoins, PayTwoForRankZeroOnly) {
  save(keys::kCoinCount, GetParam().before);
  payTopRankCoins(GetParam().rank);
  EXPECT_EQ(saved(keys::kCoinCount), GetParam().after);
}

// The sum stops at the largest 32-bit int instead of wrapping, so 2147483646 gains only one. A
// negative or unreadable count is taken as zero before paying, so both "-40" and "abc" end at 2.
INSTANTIATE_TEST_SUITE_P(Ranks, TopRankCoins,
                         ::testing::Values(CoinCase{0, "", "2"}, CoinCase{0, "7", "9"}, CoinCase{1, "7", "7"},
                                           CoinCase{6, "7", "7"}, CoinCase{0, "2147483647", "2147483647"},
                                           CoinCase{0, "2147483646", "2147483647"}, CoinCase{0, "-40", "2"},
                                           CoinCase{0, "abc", "2"}));

}  // namespace
}  // namespace quillop
