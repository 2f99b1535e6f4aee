// Timers and per-frame updates. Elapsed time is summed in 32-bit floats; a
// timer fires at most once per step and restarts its elapsed time at 0 when it
// fires. Per-frame updates run first, then due timers, each in the order the
// nodes were first scheduled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/NodeOrder.h"

namespace engine {

// Identifies a timer of a node: a member function, or a name for closures.
struct TimerKey {
  TimerSelector selector = nullptr;
  std::string name;
  bool operator==(const TimerKey& o) const { return selector == o.selector && name == o.name; }
};

struct TimerSpec {
  float interval = 0;      // seconds between firings after the first
  unsigned repeat = kRepeatForever;  // N fires N + 1 times
  float delay = 0;         // seconds before the first firing; 0 = one interval
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  void schedule(Node* node, TimerKey key, std::function<void(float)> callback, TimerSpec timing,
                uint64_t firstStep);
  void unschedule(Node* node, const TimerKey& key);
  bool isScheduled(const Node* node, const TimerKey& key) const;
  // Every timer of the node, the per-frame update included.
  void unscheduleAll(Node* node);

  void scheduleUpdate(Node* node, uint64_t firstStep);
  void unscheduleUpdate(Node* node);

  void runUpdates(float dt, uint64_t step);
  void runTimers(float dt, uint64_t step);

  // The node is going away.
  void forget(Node* node);
  void clear();

 private:
  NodeOrder timerNodes_;
  NodeOrder updateNodes_;
  bool runningTimers_ = false;
  bool runningUpdates_ = false;
};

}  // namespace engine
