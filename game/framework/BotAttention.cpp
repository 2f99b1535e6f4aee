#include "game/framework/BotAttention.h"

#include <algorithm>

namespace quillop {

namespace {
// A bot of skill 0 starts this many dozes a second; each lasts a drawn while.
constexpr double kDozesPerSecondAtZero = 3.0;
constexpr double kShortestDoze = 0.15;
constexpr double kLongestDoze = 0.6;
}  // namespace

BotAttention::BotAttention(double skill, unsigned seed) : skill_(std::clamp(skill, 0.0, 1.0)), random_(seed) {}

bool BotAttention::watching(float dt) {
  if (dozeLeft_ > 0) {
    dozeLeft_ -= dt;
    return false;
  }
  if (skill_ >= 1) return true;
  std::uniform_real_distribution<double> unit(0, 1);
  if (unit(random_) < (1 - skill_) * kDozesPerSecondAtZero * dt) {
    dozeLeft_ = kShortestDoze + (kLongestDoze - kShortestDoze) * unit(random_);
    return false;
  }
  return true;
}

}  // namespace quillop
