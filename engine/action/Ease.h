// Easing wrappers: they run a copy of a timed action with reshaped progress.
// EaseIn: t^rate. EaseInOut: (2t)^rate / 2 in the first half, mirrored after.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class EaseAction : public IntervalAction {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  EaseAction(RefPtr<IntervalAction> copy, float rate);
  virtual float ease(float t) const = 0;

  RefPtr<IntervalAction> inner_;
  float rate_;
};

class EaseIn : public EaseAction {
 public:
  static RefPtr<EaseIn> create(RefPtr<IntervalAction> action, float rate);
  RefPtr<Action> clone() const override { return create(inner_, rate_); }
  EaseIn(RefPtr<IntervalAction> copy, float rate) : EaseAction(std::move(copy), rate) {}

 protected:
  float ease(float t) const override;
};

class EaseInOut : public EaseAction {
 public:
  static RefPtr<EaseInOut> create(RefPtr<IntervalAction> action, float rate);
  RefPtr<Action> clone() const override { return create(inner_, rate_); }
  EaseInOut(RefPtr<IntervalAction> copy, float rate) : EaseAction(std::move(copy), rate) {}

 protected:
  float ease(float t) const override;
};

}  // namespace engine
