/*
 * Gives actions pooled memory and their shared start, step and stop behaviour. Starting clears the
 * progress of an earlier run; an interval step turns summed dt into progress for update, while an
 * instant step calls perform and reports the whole dt as leftover.
 */
#include "engine/action/Action.h"

#include "engine/base/SmallBlockPool.h"

namespace engine {
namespace {
SmallBlockPool& actionBlocks() {
  // Never destroyed: actions may still go after static destruction began.
  static auto* pool = new SmallBlockPool;
  return *pool;
}
}  // namespace

void* Action::operator new(size_t bytes) { return actionBlocks().allocate(bytes); }

void Action::operator delete(void* block, size_t bytes) { actionBlocks().release(block, bytes); }

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

std::optional<Action::Wait> Action::currentWait() const { return std::nullopt; }

void Action::endWait(float) {}

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

void IntervalAction::step(float dt) {
  elapsed_ += dt;
  // A zero duration gives 1 without dividing; 0.6 s into 0.5 s also gives 1, not 1.2.
  update(duration_ > 0 && elapsed_ < duration_ ? elapsed_ / duration_ : 1.0f);
}

void InstantAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
  leftover_ = 0;
}

void InstantAction::step(float dt) {
  done_ = true;
  leftover_ = dt;
  perform();
}

}  // namespace engine
