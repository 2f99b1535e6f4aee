// One finger: its identity across began, moved, ended and cancelled, and where
// it is, in design points.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Touch : public Ref {
 public:
  Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  // The location in a node's space.
  Vec2 locationInNode(const Node& node) const;

  void moveTo(Vec2 p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  int id_;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

using TouchSet = std::vector<Touch*>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Single-touch delegate: offered each touch separately. Returning true from
// touchBegan claims the touch and brings its later events.
class TargetedTouchDelegate {
 public:
  virtual ~TargetedTouchDelegate() = default;
  virtual bool touchBegan(Touch* touch) = 0;
  virtual void touchMoved(Touch*) {}
  virtual void touchEnded(Touch*) {}
  virtual void touchCancelled(Touch*) {}
};

// Multi-touch delegate: gets every unswallowed touch of an event as one set.
class StandardTouchDelegate {
 public:
  virtual ~StandardTouchDelegate() = default;
  virtual void touchesBegan(const TouchSet&) {}
  virtual void touchesMoved(const TouchSet&) {}
  virtual void touchesEnded(const TouchSet&) {}
  virtual void touchesCancelled(const TouchSet&) {}
};

}  // namespace engine
