// Waits for its duration (0 allowed) and changes nothing.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class DelayTime : public IntervalAction {
 public:
  static RefPtr<DelayTime> create(float duration) { return makeRef<DelayTime>(duration); }
  RefPtr<Action> clone() const override { return create(duration_); }
  void update(float) override {}
  std::optional<Wait> currentWait() const override { return Wait{elapsed_, duration_}; }
  // The sum leaves out the dt that ends the wait: at 0.9 of 1 s with dt 0.2, 0.9 comes back, then
  // step makes it 1.1 and 0.1 is left over.
  void endWait(float elapsed) override { elapsed_ = elapsed; }
  explicit DelayTime(float duration) : IntervalAction(duration) { mayWait_ = true; }
};

}  // namespace engine
