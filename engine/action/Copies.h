// Composites keep their own copies of the actions they are made from, so one
// instance can appear in many composites, and a later change to it (a new
// duration) does not reach composites made before.
#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace engine {

inline std::vector<RefPtr<Action>> copiesOf(const std::vector<RefPtr<Action>>& actions) {
  std::vector<RefPtr<Action>> out;
  out.reserve(actions.size());
  for (const auto& a : actions) {
    if (a) out.push_back(a->clone());
  }
  return out;
}

}  // namespace engine
