// How one round of a party is decided: the grade each player reached against
// the mini-game's thresholds, then the raw score in the mini-game's own
// direction; equal results share a place and an instant loss is always last.
#pragma once

#include <string>
#include <vector>

namespace quillop {

struct PartyTurnResult {
  double score = 0;
  bool instantLoss = false;

  bool operator==(const PartyTurnResult &) const = default;
};

// 1-based places in the players' order. Shared places skip the ones they
// cover (two firsts, then a third); every instant loss takes the last place.
std::vector<int> partyPlaces(const std::vector<PartyTurnResult> &results, const std::vector<std::string> &thresholds,
                             bool moreIsBetter);

// 1-based places by points, more first; equal points share a place.
std::vector<int> placesByPoints(const std::vector<int> &points);

// Points for a place: 10, 7, 5, 3, 2 and then 1 for every later place.
int partyPointsForPlace(int place);

}  // namespace quillop
