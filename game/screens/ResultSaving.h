// What a graded result writes to the saved data: best score and rank, the
// levels it opens, the arcade run's counters and the top-rank coins.
#pragma once

#include <string>
#include <vector>

#include "game/core/Level.h"

namespace quillop {

class LevelManager;

// An arcade result: stored every time, then counted as a failure (rank 6)
// or as one more stage reached. True when it beats the run's stored rank.
bool saveArcadeResult(const Level& level, const std::string& score, int rank);

// Keeps the level's best score and best rank. True for a new best score.
bool saveBestResult(const Level& level, const std::string& score, int rank);

// A stage result for the current level: opens the next level, keeps the best
// score and rank, then runs the page rule. True for a new best score.
bool saveStageResult(const LevelManager& manager, const std::string& score, int rank);

// Opens the first level of pages 2, 3 and 4 once enough top ranks outweigh
// the failed and unplayed levels before it. Only ever writes "1".
void openPagesByTopRanks(const std::vector<Level>& levels);

// Two coins for a top rank, in either mode.
void payTopRankCoins(int rank);

}  // namespace quillop
