// A result's rank: how many of the level's grade thresholds it did not reach.
// 0 is the top grade (S); reaching none of six is a failed level.
#pragma once

#include <string>
#include <vector>

namespace quillop {

// Thresholds run best grade first; a falling list means more is better.
// Equal to a threshold counts as reaching it, in both directions.
int rankForScore(double value, const std::vector<std::string>& thresholds);

// Whether the rank misses every threshold of a list of that many.
inline bool isFailedRank(int rank, size_t thresholdCount) { return rank == static_cast<int>(thresholdCount); }

}  // namespace quillop
