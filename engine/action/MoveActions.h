// Position actions. "To" actions end exactly on the target; "by" actions add
// their own progress to wherever the node is now, so several add up.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class MoveTo : public IntervalAction {
 public:
  static RefPtr<MoveTo> create(float duration, Vec2 target);
  RefPtr<Action> clone() const override { return create(duration_, end_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveTo(float duration, Vec2 target) : IntervalAction(duration), end_(target) {}

 private:
  Vec2 start_;
  Vec2 end_;
};

class MoveBy : public IntervalAction {
 public:
  static RefPtr<MoveBy> create(float duration, Vec2 delta);
  RefPtr<Action> clone() const override { return create(duration_, delta_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}

 private:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

// Parabolic hops: each of `jumps` hops rises `height` above the straight line.
class JumpTo : public IntervalAction {
 public:
  static RefPtr<JumpTo> create(float duration, Vec2 target, float height, int jumps);
  RefPtr<Action> clone() const override { return create(duration_, end_, height_, jumps_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpTo(float duration, Vec2 target, float height, int jumps)
      : IntervalAction(duration), end_(target), height_(height), jumps_(jumps) {}

 private:
  Vec2 start_;
  Vec2 end_;
  float height_;
  int jumps_;
};

class JumpBy : public IntervalAction {
 public:
  static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
  RefPtr<Action> clone() const override { return create(duration_, delta_, height_, jumps_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}

 private:
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 start_;
  Vec2 previous_;
};

// The height of a hop at progress t of `jumps` hops.
float hopHeight(float height, int jumps, float t);

}  // namespace engine
