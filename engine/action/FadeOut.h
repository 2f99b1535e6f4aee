// Fades the node's opacity from its current value to 0.
#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace engine {

class FadeOut : public IntervalAction {
 public:
  static RefPtr<FadeOut> create(float duration);
  RefPtr<Action> clone() const override { return create(duration_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  explicit FadeOut(float duration) : IntervalAction(duration) {}

 private:
  uint8_t start_ = 255;
};

}  // namespace engine
