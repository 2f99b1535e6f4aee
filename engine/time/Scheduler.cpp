/*
 * Runs the nodes' timers and per-frame updates for each step. A node owns its timer list, while
 * two NodeOrder lists hold raw pointers to the nodes to visit. Cancelling a timer only marks it;
 * runTimers erases the marked ones after walking that node's list and drops the node once the list
 * is empty, so callbacks can schedule and cancel during the walk. Since the order lists own
 * nothing, a node must pass through forget before it is destroyed.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/time/Timer.h"

namespace engine {
namespace {

// Skips cancelled timers, so a key cancelled and scheduled again before the clean-up gets a new
// Timer beside the marked one.
Timer* findPending(Node::TimerList* list, const TimerKey& key) {
  if (!list) return nullptr;
  for (auto& t : list->timers) {
    if (!t->cancelled && t->key == key) return t.get();
  }
  return nullptr;
}

}  // namespace

Scheduler::Scheduler() : timerNodes_(&Node::timerSlot_), updateNodes_(&Node::updateSlot_) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Node* node, TimerKey key, std::function<void(float)> callback,
                         TimerSpec timing, uint64_t firstStep) {
  if (!node->timers_) node->timers_ = std::make_unique<Node::TimerList>();
  if (Timer* pending = findPending(node->timers_.get(), key)) {
    if (pending->firing && pending->isLastFiring()) {
      // Re-armed from inside its own final firing: it starts over.
      pending->arm(timing, firstStep);
      pending->callback = std::move(callback);
      pending->rearmed = true;
    } else {
      // A timer still pending keeps its callback, elapsed time and repeat count; only the interval
      // changes.
      pending->timing.interval = timing.interval;
    }
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->key = std::move(key);
  timer->callback = std::move(callback);
  timer->arm(timing, firstStep);
  node->timers_->timers.push_back(std::move(timer));
  timerNodes_.add(node);
}

void Scheduler::unschedule(Node* node, const TimerKey& key) {
  if (Timer* pending = findPending(node->timers_.get(), key)) {
    pending->cancelled = true;
    pending->rearmed = false;
  }
}

bool Scheduler::isScheduled(const Node* node, const TimerKey& key) const {
  return findPending(node->timers_.get(), key) != nullptr;
}

void Scheduler::unscheduleAll(Node* node) {
  if (node->timers_) {
    for (auto& t : node->timers_->timers) {
      t->cancelled = true;
      t->rearmed = false;
    }
  }
  unscheduleUpdate(node);
}

void Scheduler::scheduleUpdate(Node* node, uint64_t firstStep) {
  if (updateNodes_.contains(node)) return;
  node->updateFromStep_ = firstStep;
  updateNodes_.add(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
  updateNodes_.remove(node);
  // Closing up during runUpdates would shift nodes under its index, so that walk tidies when it
  // ends.
  if (!runningUpdates_) updateNodes_.tidy();
}

void Scheduler::runUpdates(float dt, uint64_t step) {
  runningUpdates_ = true;
  for (size_t i = 0; i < updateNodes_.size(); ++i) {
    Node* raw = updateNodes_.at(i);
    // Nodes added during the walk are reached by this same loop; their first step decides whether
    // they already run.
    if (!raw || !raw->isActiveInStep(step) || step < raw->updateFromStep_) continue;
    // Holds the node in case its own update drops the last other reference to it.
    RefPtr<Node> keep(raw);
    raw->update(dt);
  }
  runningUpdates_ = false;
  updateNodes_.tidy();
}

void Scheduler::runTimers(float dt, uint64_t step) {
  runningTimers_ = true;
  for (size_t i = 0; i < timerNodes_.size(); ++i) {
    Node* raw = timerNodes_.at(i);
    if (!raw || !raw->isActiveInStep(step)) continue;
    RefPtr<Node> node(raw);
    Node::TimerList& list = *node->timers_;
    ++list.locked;
    for (size_t k = 0; k < list.timers.size(); ++k) {
      Timer* t = list.timers[k].get();
      if (t->cancelled || t->firstStep > step) continue;
      t->elapsed += dt;
      // Without a delay the first firing waits one interval. Overshoot is not carried over: with
      // an interval of 0.1 s and steps of 0.04 s it fires at 0.12 s, passes 0.12 to the callback,
      // and needs three steps again.
      const float due = t->delayPending ? t->timing.delay : t->timing.interval;
      if (t->elapsed < due) continue;
      const float passed = t->elapsed;
      t->elapsed = 0;
      t->delayPending = false;
      ++t->timesFired;
      t->firing = true;
      // The callback may schedule more timers; keep the function alive.
      std::function<void(float)> callback = t->callback;
      callback(passed);
      t = list.timers[k].get();
      t->firing = false;
      if (t->rearmed) {
        t->rearmed = false;
      } else if (t->isLastFiring()) {
        t->cancelled = true;
      }
      // The callback may have made the node inactive; its remaining timers are then skipped, but
      // the clean-up below still runs.
      if (!node->isActiveInStep(step)) break;
    }
    // Erasing waits for the outermost walk of this list, so a nested runTimers cannot move timers
    // under the index.
    if (--list.locked == 0) {
      std::erase_if(list.timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    }
    if (list.timers.empty()) timerNodes_.remove(node);
  }
  runningTimers_ = false;
  timerNodes_.tidy();
}

void Scheduler::forget(Node* node) {
  timerNodes_.remove(node);
  if (!runningTimers_) timerNodes_.tidy();
  unscheduleUpdate(node);
}

void Scheduler::clear() {
  timerNodes_.clear();
  updateNodes_.clear();
}

}  // namespace engine
