/*
 * Counts down one wait at a time: a drawn one when a question opens, then a fixed one after each
 * tap.
 */
#include "game/framework/AnswerBot.h"

namespace quillop {

bool AnswerBot::step(float dt, bool questionOpen) {
  if (!questionOpen) {
    wasOpen_ = false;
    return false;
  }
  if (!wasOpen_) {
    wasOpen_ = true;
    waitLeft_ = std::uniform_real_distribution<float>(skill_.thinkAtLeast, skill_.thinkAtMost)(random_);
  }
  waitLeft_ -= dt;
  if (waitLeft_ > 0) return false;
  waitLeft_ = skill_.betweenTaps;
  return true;
}

bool AnswerBot::slips() { return std::uniform_int_distribution<int>(0, 99)(random_) < skill_.slipPercent; }

void AnswerBot::reset() {
  // The same seed each time makes a bot repeat its draws after a reset.
  random_.seed(kSeed);
  wasOpen_ = false;
  waitLeft_ = 0;
}

}  // namespace quillop
