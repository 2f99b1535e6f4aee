// Routes touch events to delegates. Targeted delegates come first, by
// priority (lower first) and, among equals, the most recently registered
// first; a delegate that claims a touch and swallows keeps it from everyone
// after it. Standard delegates then get the touches nobody swallowed. Paused
// or off-stage owners get nothing. The list may change during dispatch.
//
// A modal scope (a dialog) overrides all priorities: while its owner listens,
// a touch that starts is offered only to delegates whose owners lie under it,
// in their usual order, and the scope takes and swallows whatever they leave.
// The newest listening scope is the one that counts.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// Priorities the engine uses: scroll views see touches before menus, menus
// before layers at priority 0.
inline constexpr int kScrollViewTouchPriority = -129;
inline constexpr int kMenuTouchPriority = -128;

// One finger event as the host reports it, in design points.
struct TouchPoint {
  int id;
  Vec2 location;
};

class TouchDispatcher {
 public:
  TouchDispatcher();
  ~TouchDispatcher();

  // `owner` is retained during each call and must be running and unpaused to
  // receive touches.
  void addTargetedDelegate(Node* owner, TargetedTouchDelegate* d, int priority, bool swallows);
  void addStandardDelegate(Node* owner, StandardTouchDelegate* d, int priority);
  void removeDelegate(const void* d);
  bool hasDelegate(const void* d) const;
  void addModalScope(Node* owner);
  void removeModalScope(const Node* owner);

  // Queues an event, delivered at the start of the next step. Touches queued
  // one after another in the same phase join one event unless a finger is
  // already in it.
  void queue(TouchPhase phase, std::vector<TouchPoint> points);
  void deliverQueued();
  // Delivers one event now.
  void dispatch(TouchPhase phase, const std::vector<TouchPoint>& points);

  // Fingers that are down.
  size_t activeTouchCount() const { return active_.size(); }
  void clear();

 private:
  struct Handler;
  struct Event {
    TouchPhase phase;
    std::vector<TouchPoint> points;
  };

  void insert(Handler h);
  void place(Handler h);
  template <class Matches>
  void removeWhere(Matches matches);
  const Node* modalScope() const;
  void dispatchTargeted(TouchPhase phase, Touch* touch, std::set<int>& swallowed);
  void dispatchStandard(TouchPhase phase, const TouchSet& touches);
  void compact();

  std::vector<Handler> targeted_;
  std::vector<Handler> standard_;
  std::vector<Handler> joining_;
  std::vector<Event> queue_;
  std::map<int, RefPtr<Touch>> active_;
  uint64_t registrations_ = 0;
  int dispatching_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
