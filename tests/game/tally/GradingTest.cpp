// Ranks count the thresholds a score did not reach, in the level's direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/Grading.h"

namespace quillop {
namespace {

// The strictest threshold comes first, and a score's rank is the number of entries it misses.
// rankForScore is passed no direction, so the list itself has to show it: falling here, rising in
// kLessIsBetter.
const std::vector<std::string> kMoreIsBetter = {"60", "50", "40", "30", "20", "10"};
const std::vector<std::string> kLessIsBetter = {"0.20", "0.30", "0.45", "0.65", "0.90", "1.30"};

struct RankCase {
  const std::vector<std::string>* thresholds;
  double value;
  int rank;
};

class RankForScore : public ::testing::TestWithParam<RankCase> {};

TEST_P(RankForScore, CountsTheThresholdsNotReached) {
  EXPECT_EQ(rankForScore(GetParam().value, *GetParam().thresholds), GetParam().rank) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(MoreIsBetter, RankForScore,
                         ::testing::Values(RankCase{&kMoreIsBetter, 61, 0}, RankCase{&kMoreIsBetter, 60, 0},
                                           RankCase{&kMoreIsBetter, 59, 1}, RankCase{&kMoreIsBetter, 40, 2},
                                           RankCase{&kMoreIsBetter, 39.5, 3}, RankCase{&kMoreIsBetter, 10, 5},
                                           RankCase{&kMoreIsBetter, 9, 6}, RankCase{&kMoreIsBetter, 0, 6}));

INSTANTIATE_TEST_SUITE_P(LessIsBetter, RankForScore,
                         ::testing::Values(RankCase{&kLessIsBetter, 0.05, 0}, RankCase{&kLessIsBetter, 0.20, 0},
                                           RankCase{&kLessIsBetter, 0.21, 1}, RankCase{&kLessIsBetter, 0.45, 2},
                                           RankCase{&kLessIsBetter, 0.46, 3}, RankCase{&kLessIsBetter, 1.30, 5},
                                           RankCase{&kLessIsBetter, 1.31, 6}, RankCase{&kLessIsBetter, 99, 6}));

// Entry i reaches itself and misses just the i stricter entries before it, so its rank equals its
// index. One loop bound serves both lists, so they must keep the same length.
TEST(RankForScore, EveryCatalogueThresholdIsReachedByItsOwnValue) {
  for (size_t i = 0; i < kMoreIsBetter.size(); ++i) {
    EXPECT_EQ(rankForScore(std::stod(kMoreIsBetter[i]), kMoreIsBetter), static_cast<int>(i));
    EXPECT_EQ(rankForScore(std::stod(kLessIsBetter[i]), kLessIsBetter), static_cast<int>(i));
  }
}

// With six thresholds, rank 6 means even the easiest was missed; rank 5 still reached the last one
// and is a pass.
TEST(FailedRank, IsMissingEveryThreshold) {
  EXPECT_TRUE(isFailedRank(6, kMoreIsBetter.size()));
  EXPECT_FALSE(isFailedRank(5, kMoreIsBetter.size()));
  EXPECT_FALSE(isFailedRank(0, kMoreIsBetter.size()));
}

}  // namespace
}  // namespace quillop
