// Repeat runs a copy of an action a number of times; RepeatForever without
// end. Time left over at the end of one round starts the next, so loops do
// not drift.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class Repeat : public Action {
 public:
  static RefPtr<Repeat> create(RefPtr<Action> action, unsigned times);
  RefPtr<Action> clone() const override { return create(inner_, times_); }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return count_ >= times_; }
  float leftover() const override { return leftover_; }
  void stop() override;

  Repeat(RefPtr<Action> copy, unsigned times);

 private:
  RefPtr<Action> inner_;
  unsigned times_;
  unsigned count_ = 0;
  float leftover_ = 0;
};

class RepeatForever : public Action {
 public:
  static RefPtr<RepeatForever> create(RefPtr<Action> action);
  RefPtr<Action> clone() const override { return create(inner_); }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  float leftover() const override { return 0; }
  void stop() override;

  explicit RepeatForever(RefPtr<Action> copy);

 private:
  RefPtr<Action> inner_;
};

}  // namespace engine
