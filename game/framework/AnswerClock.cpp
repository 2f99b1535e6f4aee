/*
 * Both ways of advancing go through reach(), which holds the count at the limit; neither checks
 * whether the clock is open.
 */
#include "game/framework/AnswerClock.h"

namespace quillop {

void AnswerClock::restart() {
  ms_ = 0;
  open_ = false;
}

bool AnswerClock::tick(float dt) { return reach(static_cast<int>(static_cast<float>(ms_) + dt * 1000.0f)); }

bool AnswerClock::advance(int ms) { return reach(ms_ + ms); }

bool AnswerClock::reach(int ms) {
  ms_ = ms < mostMs_ ? ms : mostMs_;
  return ms_ >= mostMs_;
}

}  // namespace quillop
