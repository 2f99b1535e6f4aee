// One pending timer of a node, as the scheduler keeps it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Scheduler.h"

namespace engine {

struct Timer {
  TimerKey key;
  std::function<void(float)> callback;
  TimerSpec timing;
  float elapsed = 0;
  unsigned timesFired = 0;
  bool delayPending = false;
  uint64_t firstStep = 0;
  bool cancelled = false;
  bool firing = false;
  // Set when the timer is scheduled again from inside its own last firing.
  bool rearmed = false;

  void arm(TimerSpec s, uint64_t first) {
    timing = s;
    elapsed = 0;
    timesFired = 0;
    delayPending = s.delay > 0;
    firstStep = first;
    cancelled = false;
  }
  bool isLastFiring() const { return timing.repeat != kRepeatForever && timesFired > timing.repeat; }
};

struct Node::TimerList {
  std::vector<std::unique_ptr<Timer>> timers;
  int locked = 0;
};

}  // namespace engine
