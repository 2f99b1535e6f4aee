/*
 * Writes the outcome of a finished level to the saved values, where a lower rank is better, 0 is
 * the top and 6 a failure. Arcade results replace the last score and rank and move the run's
 * counters, while stage results keep the best and open levels. The page gates read the saved
 * ranks, so `saveStageResult` stores the new result before it checks them.
 */
#include "game/screens/ResultSaving.h"

#include "engine/base/NumberText.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"

namespace quillop {
namespace {


// The last level of pages 1 to 3 opens the next page only by the page rule.
bool isLastOfAnEarlyPage(int index) { return index == 5 || index == 11 || index == 17; }

// Compared as numbers, since as text "9" would beat "10". An equal score is not better.
bool isBetterScore(const std::string& score, const std::string& best, bool moreIsBetter) {
  const double value = engine::parseLeadingDouble(score);
  const double stored = engine::parseLeadingDouble(best);
  return moreIsBetter ? value > stored : value < stored;
}

}  // namespace

bool saveArcadeResult(const Level& level, const std::string& score, int rank) {
  Common::saveDataByKeyValue(keys::arcadeScore(level.name), score);
  // The old rank has to be read before the next line overwrites it.
  const bool isNewRecord = rank < engine::parseLeadingInt(Common::getDataByKey(keys::arcadeRank(level.name)));
  saveIntByKey(keys::arcadeRank(level.name), rank);
  if (rank == 6) {
    saveIntByKey(keys::kArcadeFailed, addToCount(getIntByKey(keys::kArcadeFailed), 1));
    return isNewRecord;
  }
  const int reached = addToCount(getIntByKey(keys::kArcadeReached), 1);
  saveIntByKey(keys::kArcadeReached, reached);
  if (getIntByKey(keys::kArcadeBest) < reached) saveIntByKey(keys::kArcadeBest, reached);
  return isNewRecord;
}

bool saveStageResult(const LevelManager& manager, const std::string& score, int rank) {
  if (!isLastOfAnEarlyPage(manager.getCurrentLeve()) && rank < 6) {
    Common::saveDataByKeyValue(keys::levelState(manager.nextLevel.name), "1");
  }

  const bool isNewRecord = saveBestResult(manager.currentLevel, score, rank);
  openPagesByTopRanks(manager.levels);
  return isNewRecord;
}

// Score and rank are kept apart, so the saved pair may come from two different runs. The return
// value speaks of the score alone.
bool saveBestResult(const Level& level, const std::string& score, int rank) {
  bool isNewRecord = false;
  const std::string best = Common::getDataByKey(keys::levelScore(level.name));
  if (best.empty() || isBetterScore(score, best, level.scoreOrder)) {
    isNewRecord = true;
    Common::saveDataByKeyValue(keys::levelScore(level.name), score);
  }

  const std::string bestRank = Common::getDataByKey(keys::levelRank(level.name));
  if (bestRank.empty() || rank < engine::parseLeadingInt(bestRank)) saveIntByKey(keys::levelRank(level.name), rank);
  return isNewRecord;
}

void openPagesByTopRanks(const std::vector<Level>& levels) {
  // After each page, the sum of all levels so far must be above this.
  struct Gate {
    size_t lastIndex;
    int needed;
    size_t opens;
  };
  static constexpr Gate kGates[] = {{5, 3, 6}, {11, 9, 12}, {17, 15, 18}};
  // The sum runs on from page to page. Rank 0 adds one, rank 6 or no rank takes one off, and 1 to
  // 5 leave it: four top ranks and two of rank 1 on the first page make 4, which is above 3 and
  // opens level 6.
  int sum = 0;
  size_t index = 0;
  for (const Gate& gate : kGates) {
    for (; index <= gate.lastIndex && index < levels.size(); ++index) {
      const std::string rank = Common::getDataByKey(keys::levelRank(levels[index].name));
      if (rank == "0") ++sum;
      if (rank == "6" || rank.empty()) --sum;
    }
    if (sum > gate.needed && gate.opens < levels.size()) {
      Common::saveDataByKeyValue(keys::levelState(levels[gate.opens].name), "1");
    }
  }
}

void payTopRankCoins(int rank) {
  // A call with rank 0 adds two coins and keeps no note of it, so whether a replay earns them
  // again is up to the caller.
  if (rank == 0) saveIntByKey(keys::kCoinCount, addToCount(getIntByKey(keys::kCoinCount), 2));
}

}  // namespace quillop
