// A round's places: grade first, then the raw score in the level's direction;
// equal results share, instant losses sit last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/party/PartyPlacing.h"

namespace quillop {
namespace {

// Thresholds run from the best grade to the worst: here 60 earns the top one and less than 10
// fails. In the list below smaller is better, so more than 1.30 fails.
const std::vector<std::string> kMoreIsBetter = {"60", "50", "40", "30", "20", "10"};
const std::vector<std::string> kLessIsBetter = {"0.20", "0.30", "0.45", "0.65", "0.90", "1.30"};

PartyTurnResult scored(double score) { return {score, false}; }
PartyTurnResult lost(double score = 0) { return {score, true}; }

struct PlacingCase {
  // Printed when a case fails. The tests themselves are named by index, because GoogleTest names
  // cannot hold these spaces and commas.
  const char *what;
  // Points at one of the two lists above, which live as long as the program, so the parameters can
  // be copied freely.
  const std::vector<std::string> *thresholds;
  bool moreIsBetter;
  std::vector<PartyTurnResult> results;
  std::vector<int> places;
};

class PartyPlaces : public ::testing::TestWithParam<PlacingCase> {};

// Results and places share one index, the player's seat, and places count from 1.
TEST_P(PartyPlaces, OrderTheRound) {
  const auto &round = GetParam();
  EXPECT_EQ(partyPlaces(round.results, *round.thresholds, round.moreIsBetter), round.places) << round.what;
}

// Equal results take the best place of their group and the next place is skipped: 45, 45, 30, 45
// gives 1, 1, 4, 1. Instant losses take the last place, which is the number of players, however
// many share it. So with two losses among four the places are 4, 2, 4, 1 and third stays empty,
// and two players who both lose are both second.
INSTANTIATE_TEST_SUITE_P(
    Rounds, PartyPlaces,
    ::testing::Values(
        PlacingCase{"higher wins", &kMoreIsBetter, true, {scored(20), scored(55), scored(41)}, {3, 1, 2}},
        PlacingCase{"same grade, raw score decides", &kMoreIsBetter, true, {scored(52), scored(58)}, {2, 1}},
        PlacingCase{"lower wins", &kLessIsBetter, false, {scored(0.5), scored(0.25), scored(2.0)}, {2, 1, 3}},
        PlacingCase{"a tie shares and skips",
                    &kMoreIsBetter,
                    true,
                    {scored(45), scored(45), scored(30), scored(45)},
                    {1, 1, 4, 1}},
        PlacingCase{"ties below the top", &kLessIsBetter, false, {scored(0.1), scored(0.7), scored(0.7)}, {1, 2, 2}},
        PlacingCase{"a failed grade still ranks by score", &kMoreIsBetter, true, {scored(3), scored(7)}, {2, 1}},
        PlacingCase{"an instant loss is last whatever its score",
                    &kMoreIsBetter,
                    true,
                    {lost(99), scored(0), scored(12)},
                    {3, 2, 1}},
        PlacingCase{"every instant loss is last",
                    &kLessIsBetter,
                    false,
                    {lost(), scored(5), lost(0.1), scored(0.2)},
                    {4, 2, 4, 1}},
        PlacingCase{"everyone lost", &kMoreIsBetter, true, {lost(), lost()}, {2, 2}}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(PartyPoints, FallFromTenToOne) {
  // Places count from 1 and the list from 0, hence place - 1. From sixth place down the points
  // stay at 1, so no place up to the eighth goes without.
  const std::vector<int> expected = {10, 7, 5, 3, 2, 1, 1, 1};
  for (int place = 1; place <= 8; ++place) EXPECT_EQ(partyPointsForPlace(place), expected[place - 1]) << place;
}

}  // namespace
}  // namespace quillop
