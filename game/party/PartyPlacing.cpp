/*
 * Ranks the players of a round and turns places into points. A place starts at 1 and goes up by
 * one for each strictly better entry, which is what makes equals share a place and leaves a gap
 * after them.
 */
#include "game/party/PartyPlacing.h"

#include <algorithm>
#include <array>

#include "game/screens/Grading.h"

namespace quillop {

namespace {

// Negative when `a` did better than `b`, positive when worse, 0 when equal.
int compareResults(const PartyTurnResult &a, const PartyTurnResult &b, const std::vector<std::string> &thresholds,
                   bool moreIsBetter) {
  if (a.instantLoss != b.instantLoss) return a.instantLoss ? 1 : -1;
  if (a.instantLoss) return 0;
  // A smaller rank is the better grade, so raw scores matter just within one grade.
  const int rankA = rankForScore(a.score, thresholds);
  const int rankB = rankForScore(b.score, thresholds);
  if (rankA != rankB) return rankA < rankB ? -1 : 1;
  if (a.score == b.score) return 0;
  // With moreIsBetter false, 3 against 5 gives false == false, so the lower score wins with -1.
  return (a.score > b.score) == moreIsBetter ? -1 : 1;
}

}  // namespace

std::vector<int> partyPlaces(const std::vector<PartyTurnResult> &results, const std::vector<std::string> &thresholds,
                             bool moreIsBetter) {
  const int count = static_cast<int>(results.size());
  std::vector<int> places(results.size(), 1);
  for (int i = 0; i < count; ++i) {
    if (results[i].instantLoss) {
      // With four players and two instant losses both get 4; counting better results would give
      // them 3.
      places[i] = count;
      continue;
    }
    for (int j = 0; j < count; ++j) {
      if (compareResults(results[j], results[i], thresholds, moreIsBetter) < 0) ++places[i];
    }
  }
  return places;
}

int partyPointsForPlace(int place) {
  static constexpr std::array<int, 5> kTopPoints = {10, 7, 5, 3, 2};
  if (place >= 1 && place <= static_cast<int>(kTopPoints.size())) return kTopPoints[place - 1];
  return 1;
}

std::vector<int> placesByPoints(const std::vector<int> &points) {
  std::vector<int> places(points.size(), 1);
  for (size_t i = 0; i < points.size(); ++i) {
    places[i] += static_cast<int>(std::count_if(points.begin(), points.end(), [&](int other) { return other > points[i]; }));
  }
  return places;
}

}  // namespace quillop
