/*
 * Runs its own copies of the actions in order, one current at a time. goTo selects an action
 * without starting it; step starts it when first reached, advances it, and passes unused time on
 * until an action is unfinished or the list ends. Wait queries go to the current action.
 */
#include "engine/action/Sequence.h"

#include "engine/action/Copies.h"

namespace engine {
namespace {
float totalDuration(const std::vector<RefPtr<Action>>& actions) {
  float total = 0;
  for (const auto& a : actions) total += a->getDuration();
  return total;
}
}  // namespace

Sequence::Sequence(std::vector<RefPtr<Action>> copies)
    : Action(totalDuration(copies)), actions_(std::move(copies)) {
  mayWait_ = true;
}

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<Action>> actions) {
  return create(std::vector<RefPtr<Action>>(actions));
}

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<Action>>& actions) {
  return makeRef<Sequence>(copiesOf(actions));
}

RefPtr<Action> Sequence::clone() const { return makeRef<Sequence>(copiesOf(actions_)); }

void Sequence::goTo(size_t index) {
  index_ = static_cast<uint32_t>(index);
  current_ = index < actions_.size() ? actions_[index].get() : nullptr;
  currentStarted_ = false;
}

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  goTo(0);
  leftover_ = 0;
}

void Sequence::step(float dt) {
  float remaining = dt;
  while (current_) {
    // Keeps the action alive through its own step, whatever a call-back does to this sequence.
    RefPtr<Action> current = current_;
    if (!currentStarted_) {
      current->startWithTarget(target_);
      // Set before the step, so that a stop or restart from inside it shows up as a cleared flag.
      currentStarted_ = true;
    }
    current->step(remaining);
    // A call-back may have stopped or restarted us.
    if (!target_ || !currentStarted_ || current_ != current) return;
    if (!current->isDone()) return;
    remaining = current->leftover();
    current->stop();
    goTo(index_ + 1);
  }
  // Reached only once the list is used up; an empty list hands back the whole dt.
  leftover_ = remaining;
}

void Sequence::stop() {
  if (current_ && currentStarted_) current_->stop();
  currentStarted_ = false;
  Action::stop();
}

std::optional<Action::Wait> Sequence::currentWait() const {
  if (!current_ || !currentStarted_) return std::nullopt;
  return current_->currentWait();
}

// Call only after currentWait has returned a value, which guarantees that current_ is set.
void Sequence::endWait(float elapsed) { current_->endWait(elapsed); }

}  // namespace engine
