// One entry of the level catalogue, copied out of its dictionary once.
#pragma once

#include <string>
#include <vector>

#include "engine/io/PlistValue.h"

namespace quillop {

struct Level {
  static Level levelWithDictionary(const engine::PlistValue& dictionary);

  std::string name;
  std::string scoreUnit;
  std::string worldScore;
  std::string mistake;
  std::string timeout;
  std::string detail;
  int buttonCount = 0;
  std::vector<std::string> brief;
  // Six grade thresholds, best grade first.
  std::vector<std::string> scores;
  // 1 when a higher score is better, 0 when a lower one is.
  bool scoreOrder = true;
  // The weakest passing result: ">=" or "<=" and the last threshold.
  std::string targetText;
};

}  // namespace quillop
