/*
 * Plays one private copy of an action round after round on the same target. Each step hands the
 * inner action the time left, and when a round ends its leftover feeds the next within the same
 * step. The finite form counts rounds and reports the time it did not use; the endless one is
 * never done.
 */
#include "engine/action/Repeat.h"

namespace engine {

Repeat::Repeat(RefPtr<Action> copy, unsigned times)
    : Action(copy->getDuration() * static_cast<float>(times)), inner_(std::move(copy)), times_(times) {}

RefPtr<Repeat> Repeat::create(RefPtr<Action> action, unsigned times) {
  return makeRef<Repeat>(action->clone(), times);
}

void Repeat::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  count_ = 0;
  leftover_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::step(float dt) {
  float remaining = dt;
  while (count_ < times_) {
    inner_->step(remaining);
    // A null target means this action was stopped during the inner step, so nothing may be
    // restarted.
    if (!target_) return;
    if (!inner_->isDone()) return;
    remaining = inner_->leftover();
    inner_->stop();
    if (++count_ < times_) inner_->startWithTarget(target_);
  }
  leftover_ = remaining;
}

void Repeat::stop() {
  // After the last round the inner action has already been stopped, so it is not stopped again.
  if (count_ < times_) inner_->stop();
  Action::stop();
}

RefPtr<RepeatForever> RepeatForever::create(RefPtr<Action> action) {
  return makeRef<RepeatForever>(action->clone());
}

RepeatForever::RepeatForever(RefPtr<Action> copy) : Action(0), inner_(std::move(copy)) {}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  float remaining = dt;
  // A zero-length round would never use the time up: one round per step.
  const bool instantRounds = inner_->getDuration() <= 0;
  for (;;) {
    inner_->step(remaining);
    if (!target_ || !inner_->isDone()) return;
    // With 0.5 s rounds, a step of 1.2 s ends two of them and runs the third for 0.2 s.
    remaining = inner_->leftover();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (instantRounds || remaining <= 0) return;
  }
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine
