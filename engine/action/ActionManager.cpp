#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() : targets_(&Node::actionSlot_) {}

void ActionManager::run(Node* target, RefPtr<Action> action, uint64_t firstStep) {
  if (Node* previous = action->getTarget(); previous && previous != target) {
    previous->stopAction(action);
  }
  endWait(target);
  auto& list = target->actions_;
  // An action finished or stopped earlier in this step is still listed until
  // the step ends; running it again reuses its place.
  const bool listed = std::find(list.begin(), list.end(), action) != list.end();
  if (listed && action->stepping_) {
    // Restarting from inside its own step (a call-back at the end of its own
    // sequence): finish the current step first.
    action->restartRequested_ = true;
    return;
  }
  if (!listed) list.push_back(action);
  action->removed_ = false;
  action->firstStep_ = firstStep;
  action->startWithTarget(target);
  targets_.add(target);
}

void ActionManager::stop(Node* target, Action* action) {
  auto& list = target->actions_;
  auto it = std::find(list.begin(), list.end(), action);
  if (it == list.end() || action->removed_) return;
  endWait(target);
  RefPtr<Action> keep(action);
  action->removed_ = true;
  action->restartRequested_ = false;
  action->stop();
  if (target->actionsLocked_ == 0) list.erase(it);
}

void ActionManager::stopAll(Node* target) {
  // Copy: a stopped composite may not call back, but keep the walk simple.
  std::vector<RefPtr<Action>> running = target->actions_;
  for (auto& action : running) stop(target, action);
}

void ActionManager::update(float dt, uint64_t step) {
  iterating_ = true;
  for (size_t i = 0; i < targets_.size(); ++i) {
    prefetchAhead(i);
    Node* raw = targets_.at(i);
    if (!raw || !raw->isActiveInStep(step)) continue;
    if (raw->waiting_) {
      const float elapsed = raw->waitElapsed_ + dt;
      if (elapsed < raw->waitUntil_) {
        raw->waitElapsed_ = elapsed;
        continue;
      }
      endWait(raw);
    }
    RefPtr<Node> target(raw);
    ++target->actionsLocked_;
    for (size_t k = 0; k < target->actions_.size(); ++k) {
      RefPtr<Action> action = target->actions_[k];
      if (action->removed_ || action->firstStep_ > step) continue;
      action->stepping_ = true;
      action->step(dt);
      action->stepping_ = false;
      if (action->restartRequested_) {
        action->restartRequested_ = false;
        action->removed_ = false;
        action->firstStep_ = step + 1;
        action->startWithTarget(target);
      } else if (!action->removed_ && action->isDone()) {
        action->removed_ = true;
        action->stop();
      }
    }
    if (--target->actionsLocked_ == 0) {
      auto& list = target->actions_;
      std::erase_if(list, [](const RefPtr<Action>& a) { return a->removed_; });
      waitIfOnlyWaiting(target);
    }
    if (target->actions_.empty()) targets_.remove(target);
  }
  iterating_ = false;
  targets_.tidy();
}

void ActionManager::prefetchAhead(size_t i) const {
  // Each node, its list and its actions are separate heap blocks, and each
  // read depends on the one before: a node a few places ahead starts loading
  // now, then its list, then its actions, so that by the time the walk gets
  // there they are in the cache.
  constexpr size_t kNodeAhead = 16, kListAhead = 8, kActionsAhead = 4;
  const size_t count = targets_.size();
  if (i + kNodeAhead < count) {
    if (const Node* node = targets_.at(i + kNodeAhead)) prefetchLines(node, 2 * kCacheLine);
  }
  if (i + kListAhead < count) {
    if (const Node* node = targets_.at(i + kListAhead)) __builtin_prefetch(node->actions_.data());
  }
  if (i + kActionsAhead < count) {
    if (const Node* node = targets_.at(i + kActionsAhead)) {
      for (const auto& action : node->actions_) __builtin_prefetch(action.get());
    }
  }
}

void ActionManager::waitIfOnlyWaiting(Node* target) {
  if (target->actions_.size() != 1) return;
  const Action& action = *target->actions_.front();
  if (!action.mayWait_) return;
  if (const auto wait = action.currentWait()) {
    target->waitElapsed_ = wait->elapsed;
    target->waitUntil_ = wait->until;
    target->waiting_ = true;
  }
}

void ActionManager::endWait(Node* target) {
  if (!target->waiting_) return;
  target->waiting_ = false;
  target->actions_.front()->endWait(target->waitElapsed_);
}

void ActionManager::forget(Node* target) {
  targets_.remove(target);
  if (!iterating_) targets_.tidy();
}

void ActionManager::clear() { targets_.clear(); }

}  // namespace engine
