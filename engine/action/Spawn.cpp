/*
 * Starts its copies together on one target and steps each unfinished one with the full dt. An
 * action that ends is marked finished and stopped; when none is left running, the group is done
 * and reports its unused time.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/action/Copies.h"

namespace engine {
namespace {
float longest(const std::vector<RefPtr<Action>>& actions) {
  float d = 0;
  for (const auto& a : actions) d = std::max(d, a->getDuration());
  return d;
}
}  // namespace

Spawn::Spawn(std::vector<RefPtr<Action>> copies) : Action(longest(copies)), actions_(std::move(copies)) {}

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<Action>> actions) {
  return create(std::vector<RefPtr<Action>>(actions));
}

RefPtr<Spawn> Spawn::create(const std::vector<RefPtr<Action>>& actions) {
  return makeRef<Spawn>(copiesOf(actions));
}

RefPtr<Action> Spawn::clone() const { return makeRef<Spawn>(copiesOf(actions_)); }

void Spawn::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  done_ = actions_.empty();
  leftover_ = 0;
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::step(float dt) {
  bool allDone = true;
  float left = dt;
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    actions_[i]->step(dt);
    if (!target_) return;
    if (actions_[i]->isDone()) {
      finished_[i] = true;
      // The smallest leftover belongs to the action that ended last in this step: 0.3 s and 0.1 s
      // give 0.1 s.
      left = std::min(left, actions_[i]->leftover());
      actions_[i]->stop();
    } else {
      allDone = false;
    }
  }
  if (allDone) {
    done_ = true;
    leftover_ = left;
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    // finished_ is empty until the first start, so the size check keeps an earlier stop from
    // reading out of range.
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  }
  Action::stop();
}

}  // namespace engine
