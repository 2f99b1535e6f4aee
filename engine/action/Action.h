// Timed actions. An action changes properties of the node it runs on over a
// duration (seconds); instant actions have duration 0. Actions can be copied,
// tagged, re-timed and run again after they finished.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

class Action : public Ref {
 public:
  ~Action() override = default;
  // From a pool of their own: the actions of many nodes, walked every step,
  // lie together instead of among the nodes' other heap blocks.
  static void* operator new(size_t bytes);
  static void operator delete(void* block, size_t bytes);

  // A fresh copy that has not started.
  virtual RefPtr<Action> clone() const = 0;

  // Takes the start values from the target. Called when the action is run.
  virtual void startWithTarget(Node* target);
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  // Seconds of the last step that the action did not need (0 until done).
  virtual float leftover() const = 0;
  // Detaches from the target; properties stay where they are.
  virtual void stop();

  // An action that, for now, only waits: steps add dt to `elapsed` and do
  // nothing else while the sum stays below `until`.
  struct Wait {
    float elapsed;
    float until;
  };
  // The wait the action is in, if it is only waiting; the manager then leaves
  // it alone for as long as the sums it makes in its stead stay below
  // `until`, and hands over the sum through endWait, so the action's timing
  // is exactly what stepping it would have made.
  virtual std::optional<Wait> currentWait() const;
  virtual void endWait(float elapsed);

  Node* getTarget() const { return target_; }
  float getDuration() const { return duration_; }
  virtual void setDuration(float seconds) { duration_ = seconds; }
  int getTag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  // True from being run on a node until it finishes or is stopped.
  bool isRunning() const { return target_ != nullptr && !removed_; }

 protected:
  Action() = default;
  explicit Action(float duration) : duration_(duration) {}

  // In this order the fields pack without holes, so that most actions fit
  // one cache line.
  float duration_ = 0;
  Node* target_ = nullptr;

 private:
  friend class ActionManager;
  // Manager state: the first step this run may advance in, removal and
  // restart requests made while the action was stepping.
  uint64_t firstStep_ = 0;
  int tag_ = kTagInvalid;
  bool removed_ = false;
  bool stepping_ = false;
  bool restartRequested_ = false;

 protected:
  // Set by the kinds of action that can wait, so that the manager asks only
  // them. Last, in what would otherwise be padding.
  bool mayWait_ = false;
};

// An action with a duration; subclasses implement update(t) for t in [0, 1].
class IntervalAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return elapsed_ >= duration_; }
  float leftover() const override { return isDone() ? elapsed_ - duration_ : 0; }
  // Applies progress t (0 at the start, exactly 1 at the end).
  virtual void update(float t) = 0;
  float getElapsed() const { return elapsed_; }

 protected:
  explicit IntervalAction(float duration) : Action(duration) {}
  float elapsed_ = 0;
};

// An action that happens at once when reached.
class InstantAction : public Action {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  float leftover() const override { return leftover_; }

 protected:
  InstantAction() = default;
  virtual void perform() = 0;

 private:
  bool done_ = false;
  float leftover_ = 0;
};

}  // namespace engine
