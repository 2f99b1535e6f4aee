// Rotation actions in degrees, clockwise positive, never normalised.
// RotateTo turns directly from the current angle to the target; RotateBy adds
// its progress to the current angle, so several add up.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class RotateTo : public IntervalAction {
 public:
  static RefPtr<RotateTo> create(float duration, float degrees);
  RefPtr<Action> clone() const override { return create(duration_, end_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}

 private:
  float start_ = 0;
  float end_;
};

class RotateBy : public IntervalAction {
 public:
  static RefPtr<RotateBy> create(float duration, float degrees);
  RefPtr<Action> clone() const override { return create(duration_, delta_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}

 private:
  float delta_;
  float start_ = 0;
  float previous_ = 0;
};

}  // namespace engine
