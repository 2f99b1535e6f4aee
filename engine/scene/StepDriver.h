// Drives the director headless on the fixed step: advance steps, inject finger
// events and tilt readings in design points, and dump the node tree. Finger
// events queued before a step land in one event per phase, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Node;

class StepDriver {
 public:
  // Advances `count` steps of the director's fixed dt.
  void step(int count = 1);
  // Advances round(seconds x 60) steps.
  void wait(float seconds);

  void down(int id, Vec2 at);
  void move(int id, Vec2 at);
  void up(int id, Vec2 at);
  void cancel(int id, Vec2 at);
  // A finger down at the start of the next step and up at the start of the
  // step after.
  void tap(Vec2 at, int id = 0);
  // Down at `from`, one move per step along a straight line over `seconds`,
  // then up at `to`.
  void drag(Vec2 from, Vec2 to, float seconds, int id = 0);

  void tilt(double x, double y, double z);

  // The running scene's tree, one node per line, indented by depth.
  static std::string dumpTree(const Node* root);

 private:
  void queue(TouchPhase phase, int id, Vec2 at);
};

}  // namespace engine
