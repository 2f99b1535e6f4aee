/*
 * Averages the ranks stored for the run's levels and turns the result into a letter.
 */
#include "game/screens/ArcadeRunGrade.h"

#include "engine/base/NumberText.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"

namespace quillop {

std::string gradeLetter(int rank) {
  static const char* const kLetters[] = {"S", "A", "B", "C", "D", "E"};
  return rank >= 0 && rank <= 5 ? kLetters[rank] : "F";
}

std::string averageGradeOfRun() {
  int sum = 0;
  int count = 0;
  for (const Level& level : LevelManager::sharedLevelManager()->levels) {
    const std::string rank = Common::getDataByKey(keys::arcadeRank(level.name));
    if (rank.empty()) continue;
    sum += engine::parseLeadingInt(rank);
    ++count;
  }
  // The division drops the fraction, towards the better grade: ranks 2 and 3 give 5 / 2 = 2, a
  // "B".
  return count == 0 ? "F" : gradeLetter(sum / count);
}

}  // namespace quillop
