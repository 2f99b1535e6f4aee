/*
 * Feeds finger events and tilt readings to the shared director and moves it forward one step at a
 * time. Touches are only queued here and are delivered by a later step, which is why the gestures
 * alternate between queueing and stepping. The driver keeps no state of its own.
 */
#include "engine/scene/StepDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Accelerometer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void StepDriver::step(int count) {
  for (int i = 0; i < count; ++i) Director::shared().step();
}

// Rounds to the nearest step: 0.25 s gives 15 steps, and less than half a step gives none.
void StepDriver::wait(float seconds) { step(static_cast<int>(std::lround(seconds * 60.0f))); }

void StepDriver::queue(TouchPhase phase, int id, Vec2 at) {
  Director::shared().touchDispatcher().queueJoining(phase, TouchPoint{id, at});
}

void StepDriver::down(int id, Vec2 at) { queue(TouchPhase::Began, id, at); }
void StepDriver::move(int id, Vec2 at) { queue(TouchPhase::Moved, id, at); }
void StepDriver::up(int id, Vec2 at) { queue(TouchPhase::Ended, id, at); }
void StepDriver::cancel(int id, Vec2 at) { queue(TouchPhase::Cancelled, id, at); }

void StepDriver::tap(Vec2 at, int id) {
  down(id, at);
  step();
  up(id, at);
  step();
}

void StepDriver::drag(Vec2 from, Vec2 to, float seconds, int id) {
  down(id, from);
  step();
  // At least one move even for zero seconds, which also keeps the division below from being by
  // zero. 0.1 s gives 6 moves, the first a sixth of the way along.
  const int moves = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
  for (int i = 1; i <= moves; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(moves);
    move(id, from + (to - from) * f);
    step();
  }
  up(id, to);
  step();
}

void StepDriver::tilt(double x, double y, double z) { Director::shared().accelerometer().setReading(x, y, z); }

namespace {
void dumpInto(const Node* node, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += node->describe();
  out += '\n';
  for (const auto& child : node->getChildren()) dumpInto(child.get(), depth + 1, out);
}
}  // namespace

std::string StepDriver::dumpTree(const Node* root) {
  std::string out;
  if (root) dumpInto(root, 0, out);
  return out;
}

}  // namespace engine
