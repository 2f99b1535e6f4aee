/*
 * Scales a node per axis from the scale read at start to an end scale. The factor form works out
 * that end when it starts, then shares the same update.
 */
#include "engine/action/ScaleActions.h"

#include "engine/action/Interpolate.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(float duration, float sx, float sy) {
  return makeRef<ScaleTo>(duration, sx, sy);
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  target_->setScaleX(interpolate(startX_, endX_, t));
  target_->setScaleY(interpolate(startY_, endY_, t));
}

RefPtr<ScaleBy> ScaleBy::create(float duration, float fx, float fy) {
  return makeRef<ScaleBy>(duration, fx, fy);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Computed on each start from the scale just read, so repeating a factor of 2 goes 1, 2, 4.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

}  // namespace engine
