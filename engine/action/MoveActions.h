// Position actions. "To" actions end exactly on the target; "by" actions add
// their own progress to wherever the node is now, so several add up. Jumps
// are moves with parabolic hops on top.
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

 protected:
  // Height above the straight path at progress t.
  virtual float lift(float) const { return 0; }
  Vec2 end_;

 private:
  Vec2 start_;
};

class MoveBy : public IntervalAction {
 public:
  static RefPtr<MoveBy> create(float duration, Vec2 delta);
  RefPtr<Action> clone() const override { return create(duration_, delta_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}

 protected:
  virtual float lift(float) const { return 0; }
  Vec2 delta_;

 private:
  Vec2 start_;
  Vec2 previous_;
};

// Each of `jumps` hops rises `height` above the straight line to the target.
class JumpTo : public MoveTo {
 public:
  static RefPtr<JumpTo> create(float duration, Vec2 target, float height, int jumps);
  RefPtr<Action> clone() const override { return create(duration_, end_, height_, jumps_); }
  JumpTo(float duration, Vec2 target, float height, int jumps)
      : MoveTo(duration, target), height_(height), jumps_(jumps) {}

 protected:
  float lift(float t) const override;

 private:
  float height_;
  int jumps_;
};

class JumpBy : public MoveBy {
 public:
  static RefPtr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
  RefPtr<Action> clone() const override { return create(duration_, delta_, height_, jumps_); }
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : MoveBy(duration, delta), height_(height), jumps_(jumps) {}

 protected:
  float lift(float t) const override;

 private:
  float height_;
  int jumps_;
};

}  // namespace engine
