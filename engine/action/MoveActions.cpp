/*
 * Moves a node along a straight line, with optional hops on top. Starting an action records the
 * node's position; each update then computes a point from progress t, adds the lift and sets it.
 * The "to" form interpolates between fixed ends, while the "by" form rebases itself on outside
 * movement.
 */
#include "engine/action/MoveActions.h"

#include <cmath>

#include "engine/action/Interpolate.h"

namespace engine {
namespace {
float hopHeight(float height, int jumps, float t) {
  if (t >= 1 || jumps <= 0) return 0;
  // f is the progress within the current hop, and 4f(1 - f) peaks at 1 halfway: with 2 jumps, t =
  // 0.25 gives f = 0.5 and the full height.
  const float f = std::fmod(t * static_cast<float>(jumps), 1.0f);
  return height * 4 * f * (1 - f);
}
}  // namespace

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 target) { return makeRef<MoveTo>(duration, target); }

void MoveTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  Vec2 p = interpolate(start_, end_, t);
  p.y += lift(t);
  target_->setPosition(p);
}

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return makeRef<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
  // Whatever moved the node since our last update shifts our base too.
  start_ += target_->getPosition() - previous_;
  Vec2 next = t >= 1 ? start_ + delta_ : start_ + delta_ * t;
  next.y += lift(t);
  target_->setPosition(next);
  // Stored with the lift included, so the next difference holds only outside movement and not our
  // own hop.
  previous_ = next;
}

RefPtr<JumpTo> JumpTo::create(float duration, Vec2 target, float height, int jumps) {
  return makeRef<JumpTo>(duration, target, height, jumps);
}

float JumpTo::lift(float t) const { return hopHeight(height_, jumps_, t); }

RefPtr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return makeRef<JumpBy>(duration, delta, height, jumps);
}

float JumpBy::lift(float t) const { return hopHeight(height_, jumps_, t); }

}  // namespace engine
