// The names of all 26 mini-games, the pool a party draws from.
#pragma once

#include <string>
#include <vector>

namespace quillop {

inline std::vector<std::string> allPartyLevelNames() {
  std::vector<std::string> names;
  for (int level = 1; level <= 26; ++level) names.push_back(std::to_string(level));
  return names;
}

}  // namespace quillop
