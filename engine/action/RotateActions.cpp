/*
 * Turns a node over time from the angle read at start. One form interpolates to a fixed angle; the
 * other adds a delta and shifts its base by whatever else turned the node.
 */
#include "engine/action/RotateActions.h"

#include "engine/action/Interpolate.h"

namespace engine {

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) {
  return makeRef<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateTo::update(float t) { target_->setRotation(interpolate(start_, end_, t)); }

RefPtr<RotateBy> RotateBy::create(float duration, float degrees) {
  return makeRef<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
  // If we last set 30 and the node now reads 40, the base moves by 10, so the other turn is kept.
  start_ += target_->getRotation() - previous_;
  const float next = t >= 1 ? start_ + delta_ : start_ + delta_ * t;
  target_->setRotation(next);
  previous_ = next;
}

}  // namespace engine
