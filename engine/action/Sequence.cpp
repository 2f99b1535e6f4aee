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
    : Action(totalDuration(copies)), actions_(std::move(copies)) {}

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<Action>> actions) {
  return create(std::vector<RefPtr<Action>>(actions));
}

RefPtr<Sequence> Sequence::create(const std::vector<RefPtr<Action>>& actions) {
  return makeRef<Sequence>(copiesOf(actions));
}

RefPtr<Action> Sequence::clone() const { return makeRef<Sequence>(copiesOf(actions_)); }

void Sequence::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  index_ = 0;
  currentStarted_ = false;
  leftover_ = 0;
}

void Sequence::step(float dt) {
  float remaining = dt;
  while (index_ < actions_.size()) {
    RefPtr<Action> current = actions_[index_];
    if (!currentStarted_) {
      current->startWithTarget(target_);
      currentStarted_ = true;
    }
    current->step(remaining);
    // A call-back may have stopped or restarted us.
    if (!target_ || !currentStarted_ || actions_[index_] != current) return;
    if (!current->isDone()) return;
    remaining = current->leftover();
    current->stop();
    ++index_;
    currentStarted_ = false;
  }
  leftover_ = remaining;
}

void Sequence::stop() {
  if (index_ < actions_.size() && currentStarted_) actions_[index_]->stop();
  currentStarted_ = false;
  Action::stop();
}

}  // namespace engine
