/*
 * Turns queued finger reports into Touch objects and delivers each event in two rounds: targeted
 * delegates are offered one touch at a time in priority order, then standard delegates get the
 * unswallowed touches as one set. A targeted delegate that accepts a touch's start holds a claim,
 * which brings it the later events. A modal scope is a handler without a delegate that takes new
 * touches its own nodes leave. While a dispatch runs, removals are only marked and additions wait
 * in joining_, so the loops' indexes stay valid; compact() applies both afterwards.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// After every targeted delegate: a scope takes only what its own nodes leave.
constexpr int kModalScopePriority = std::numeric_limits<int>::max();

// Walks up the parents; a node counts as lying under itself, and a null node lies under nothing.
bool liesUnder(const Node* node, const Node* scope) {
  for (; node; node = node->getParent()) {
    if (node == scope) return true;
  }
  return false;
}

}  // namespace

// One registration: a targeted delegate, a standard delegate or a modal scope, whose two delegate
// pointers are both null.
struct TouchDispatcher::Handler {
  Node* owner = nullptr;
  TargetedTouchDelegate* targeted = nullptr;
  StandardTouchDelegate* standard = nullptr;
  bool modal = false;
  int priority = 0;
  bool swallows = false;
  // Registration number, higher for newer ones; it settles equal priorities.
  uint64_t order = 0;
  bool removed = false;
  // Ids of the fingers whose start this handler accepted and whose end has not yet come.
  std::set<int> claimed = {};

  // Scopes are found by their owner, never by a delegate's address.
  const void* key() const {
    if (modal) return nullptr;
    return targeted ? static_cast<const void*>(targeted) : static_cast<const void*>(standard);
  }
  bool ownerListens() const { return owner && owner->isRunning() && !owner->isPaused(); }
  // Lower priority first; among equals the newest first.
  bool before(const Handler& o) const {
    // With priorities 0, 0 and -1 registered in that order, the third comes first, then the
    // second, then the first.
    return priority != o.priority ? priority < o.priority : order > o.order;
  }
};

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::insert(Handler h) {
  if (h.modal) {
    // Registering again replaces the earlier entry, so a delegate or a scope's owner is listed
    // once.
    removeModalScope(h.owner);
  } else {
    removeDelegate(h.key());
  }
  h.order = ++registrations_;
  if (dispatching_ > 0) {
    // Joins after the current event.
    joining_.push_back(std::move(h));
    dirty_ = true;
    return;
  }
  place(std::move(h));
}

void TouchDispatcher::place(Handler h) {
  // A modal scope has no standard delegate and so joins the targeted list.
  auto& list = h.standard ? standard_ : targeted_;
  auto at = std::find_if(list.begin(), list.end(), [&](const Handler& o) { return h.before(o); });
  list.insert(at, std::move(h));
}

void TouchDispatcher::addTargetedDelegate(Node* owner, TargetedTouchDelegate* d, int priority,
                                          bool swallows) {
  insert({.owner = owner, .targeted = d, .priority = priority, .swallows = swallows});
}

void TouchDispatcher::addStandardDelegate(Node* owner, StandardTouchDelegate* d, int priority) {
  insert({.owner = owner, .standard = d, .priority = priority});
}

void TouchDispatcher::addModalScope(Node* owner) {
  insert({.owner = owner, .modal = true, .priority = kModalScopePriority, .swallows = true});
}

template <class Matches>
void TouchDispatcher::removeWhere(Matches matches) {
  for (auto* list : {&targeted_, &standard_}) {
    for (auto& h : *list) {
      if (matches(h)) {
        // The entry stays in place until compact(), as a dispatch loop may be at this index. Its
        // owner is cleared because the node may be gone by then.
        h.removed = true;
        h.owner = nullptr;
        dirty_ = true;
      }
    }
  }
  // No dispatch loop walks the waiting list, so its entries can go at once.
  std::erase_if(joining_, matches);
  if (dispatching_ == 0) compact();
}

void TouchDispatcher::removeDelegate(const void* d) {
  if (d) removeWhere([d](const Handler& h) { return h.key() == d; });
}

void TouchDispatcher::removeModalScope(const Node* owner) {
  removeWhere([owner](const Handler& h) { return h.modal && h.owner == owner; });
}

const Node* TouchDispatcher::modalScope() const {
  const Handler* newest = nullptr;
  // Scopes still waiting in joining_ are not looked at, so one opened during an event takes effect
  // after it.
  for (const Handler& h : targeted_) {
    if (h.modal && !h.removed && h.ownerListens() && (!newest || h.order > newest->order)) newest = &h;
  }
  return newest ? newest->owner : nullptr;
}

bool TouchDispatcher::hasDelegate(const void* d) const {
  for (const auto* list : {&targeted_, &standard_, &joining_}) {
    for (const auto& h : *list) {
      if (h.key() == d && !h.removed) return true;
    }
  }
  return false;
}

void TouchDispatcher::compact() {
  for (auto* list : {&targeted_, &standard_}) {
    std::erase_if(*list, [](const Handler& h) { return h.removed; });
  }
  std::vector<Handler> joining = std::move(joining_);
  joining_.clear();
  for (auto& h : joining) place(std::move(h));
  dirty_ = false;
}

void TouchDispatcher::queue(TouchPhase phase, std::vector<TouchPoint> points) {
  if (points.empty()) return;
  // Fingers reported one by one within a step form one event, as on a phone;
  // a finger that is already in the last event starts a new one.
  if (!queue_.empty() && queue_.back().phase == phase) {
    auto& into = queue_.back().points;
    // Moves of fingers 1 and 2 merge into one event; a second move of finger 1 then starts
    // another, so no position is lost.
    const bool overlaps = std::any_of(points.begin(), points.end(), [&](const TouchPoint& p) {
      return std::any_of(into.begin(), into.end(), [&](const TouchPoint& q) { return q.id == p.id; });
    });
    if (!overlaps) {
      into.insert(into.end(), points.begin(), points.end());
      return;
    }
  }
  queue_.push_back({phase, std::move(points)});
}

void TouchDispatcher::deliverQueued() {
  // Taken out first, so touches queued by a delegate wait for the next delivery.
  std::vector<Event> events = std::move(queue_);
  queue_.clear();
  for (const Event& e : events) dispatch(e.phase, e.points);
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<TouchPoint>& points) {
  std::vector<RefPtr<Touch>> touches;
  // A start makes a new Touch; later phases reuse it, and a finger with no recorded start is
  // skipped.
  for (const TouchPoint& p : points) {
    if (phase == TouchPhase::Began) {
      auto touch = makeRef<Touch>(p.id, p.location);
      active_[p.id] = touch;
      touches.push_back(touch);
    } else if (auto it = active_.find(p.id); it != active_.end()) {
      it->second->moveTo(p.location);
      touches.push_back(it->second);
    }
  }
  if (touches.empty()) return;

  // A counter rather than a flag, so a dispatch nested in a callback does not compact lists the
  // outer one is still walking.
  ++dispatching_;
  std::set<int> swallowed;
  for (auto& t : touches) dispatchTargeted(phase, t, swallowed);
  TouchSet rest;
  for (auto& t : touches) {
    if (!swallowed.count(t->getId())) rest.push_back(t);
  }
  if (!rest.empty()) dispatchStandard(phase, rest);
  --dispatching_;

  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    // Forgotten only after the delegates have seen the last event.
    for (auto& t : touches) active_.erase(t->getId());
  }
  if (dispatching_ == 0 && dirty_) compact();
}

void TouchDispatcher::dispatchTargeted(TouchPhase phase, Touch* touch, std::set<int>& swallowed) {
  const int id = touch->getId();
  // A scope limits only new touches. A finger claimed before it opened still brings its moves and
  // end to the claimant.
  const Node* scope = phase == TouchPhase::Began ? modalScope() : nullptr;
  for (size_t i = 0; i < targeted_.size(); ++i) {
    if (targeted_[i].removed) continue;
    const bool listens = targeted_[i].ownerListens();
    // Holds the owner through the callback, which may remove it from the scene.
    RefPtr<Node> keep(targeted_[i].owner);
    TargetedTouchDelegate* d = targeted_[i].targeted;
    bool claimedHere = false;
    if (phase == TouchPhase::Began) {
      if (!listens || (scope && !liesUnder(targeted_[i].owner, scope))) continue;
      // The modal test comes first because a scope has no delegate to call.
      claimedHere = targeted_[i].modal || d->touchBegan(touch);
      // A delegate that removed itself in the callback gets no claim, but its swallowing still
      // counts below.
      if (claimedHere && !targeted_[i].removed) targeted_[i].claimed.insert(id);
    } else if (targeted_[i].claimed.count(id)) {
      claimedHere = true;
      // Dropped even when the owner is paused, so a later finger with the same id does not inherit
      // the claim.
      if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) targeted_[i].claimed.erase(id);
      if (listens && d) {
        if (phase == TouchPhase::Moved) d->touchMoved(touch);
        if (phase == TouchPhase::Ended) d->touchEnded(touch);
        if (phase == TouchPhase::Cancelled) d->touchCancelled(touch);
      }
    }
    if (claimedHere && targeted_[i].swallows) {
      // Ends the offer to later targeted delegates and keeps the touch out of the standard set.
      // Without swallowing, several delegates can claim the same touch.
      swallowed.insert(id);
      return;
    }
  }
}

void TouchDispatcher::dispatchStandard(TouchPhase phase, const TouchSet& touches) {
  for (size_t i = 0; i < standard_.size(); ++i) {
    // Checked for each delegate, since an earlier callback may have removed this one or paused its
    // owner.
    if (standard_[i].removed || !standard_[i].ownerListens()) continue;
    RefPtr<Node> keep(standard_[i].owner);
    StandardTouchDelegate* d = standard_[i].standard;
    switch (phase) {
      case TouchPhase::Began: d->touchesBegan(touches); break;
      case TouchPhase::Moved: d->touchesMoved(touches); break;
      case TouchPhase::Ended: d->touchesEnded(touches); break;
      case TouchPhase::Cancelled: d->touchesCancelled(touches); break;
    }
  }
}

// Active fingers are forgotten too, so their later moves and ends are ignored until they start
// again.
void TouchDispatcher::clear() {
  joining_.clear();
  targeted_.clear();
  standard_.clear();
  queue_.clear();
  active_.clear();
  dirty_ = false;
}

}  // namespace engine
