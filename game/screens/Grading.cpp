/*
 * Starts from the worst rank, the number of thresholds, and takes one off for each threshold
 * reached: against 90, 80, 70 a value of 80 gives 3 - 2 = 1.
 */
#include "game/screens/Grading.h"

#include "engine/base/NumberText.h"

namespace quillop {

int rankForScore(double value, const std::vector<std::string>& thresholds) {
  int rank = static_cast<int>(thresholds.size());
  if (thresholds.empty()) return rank;
  const bool moreIsBetter =
      engine::parseLeadingDouble(thresholds.front()) > engine::parseLeadingDouble(thresholds.back());
  for (const auto& text : thresholds) {
    const double threshold = engine::parseLeadingDouble(text);
    if (moreIsBetter ? value >= threshold : value <= threshold) --rank;
  }
  return rank;
}

}  // namespace quillop
