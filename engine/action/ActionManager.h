// Steps every running action once per step, node by node in the order the
// nodes first ran an action. Actions started during a step first advance in
// the next step; actions of nodes off the stage or paused are held. A node
// whose one action only waits (a delay, or a sequence in one) is not stepped
// while it waits: the manager sums the steps' dt for it, so it ends the wait
// in the very step it would have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/time/NodeOrder.h"

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();

  void run(Node* target, RefPtr<Action> action, uint64_t firstStep);
  void stop(Node* target, Action* action);
  void stopAll(Node* target);
  void update(float dt, uint64_t step);
  // The node is going away: drop it from the order without touching actions.
  void forget(Node* target);
  void clear();

 private:
  // Starts loading the nodes and actions that the walk reaches after place i.
  void prefetchAhead(size_t i) const;
  // A node whose one action only waits is left alone while it waits: the
  // walk then adds each step's dt to the wait itself, as the action would.
  static void waitIfOnlyWaiting(Node* target);
  // Hands the wait's sum back to the action: before anything changes or
  // steps it.
  static void endWait(Node* target);

  NodeOrder targets_;
  bool iterating_ = false;
};

}  // namespace engine
