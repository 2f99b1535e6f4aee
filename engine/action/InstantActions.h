// Actions that happen at once when reached: show, hide, place and call-back.
#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

class Show : public InstantAction {
 public:
  static RefPtr<Show> create() { return makeRef<Show>(); }
  RefPtr<Action> clone() const override { return create(); }

 protected:
  void perform() override { getTarget()->setVisible(true); }
};

class Hide : public InstantAction {
 public:
  static RefPtr<Hide> create() { return makeRef<Hide>(); }
  RefPtr<Action> clone() const override { return create(); }

 protected:
  void perform() override { getTarget()->setVisible(false); }
};

// Sets the position at once.
class Place : public InstantAction {
 public:
  static RefPtr<Place> create(Vec2 position) { return makeRef<Place>(position); }
  RefPtr<Action> clone() const override { return create(position_); }
  explicit Place(Vec2 position) : position_(position) {}

 protected:
  void perform() override { getTarget()->setPosition(position_); }

 private:
  Vec2 position_;
};

// Calls a closure, with the node that runs the action if it wants one. The
// closure may run or stop actions on that node, remove it, or change scene.
class CallFunc : public InstantAction {
 public:
  static RefPtr<CallFunc> create(std::function<void()> fn);
  static RefPtr<CallFunc> create(std::function<void(Node*)> fn);
  RefPtr<Action> clone() const override { return makeRef<CallFunc>(fn_); }
  explicit CallFunc(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}

 protected:
  void perform() override;

 private:
  std::function<void(Node*)> fn_;
};

}  // namespace engine
