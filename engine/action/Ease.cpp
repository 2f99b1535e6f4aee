/*
 * Wraps a private copy of a timed action and drives it through update alone: the wrapper keeps the
 * time, bends the progress with ease and passes it on. Start and stop reach the copy too, so both
 * hold the same target.
 */
#include "engine/action/Ease.h"

#include <cmath>

namespace engine {
namespace {
RefPtr<IntervalAction> copyOf(const RefPtr<IntervalAction>& a) {
  RefPtr<Action> c = a->clone();
  return RefPtr<IntervalAction>(static_cast<IntervalAction*>(c.get()));
}
}  // namespace

EaseAction::EaseAction(RefPtr<IntervalAction> copy, float rate)
    : IntervalAction(copy->getDuration()), inner_(std::move(copy)), rate_(rate) {}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::update(float t) { inner_->update(t >= 1 ? 1.0f : ease(t)); }

void EaseAction::stop() {
  inner_->stop();
  IntervalAction::stop();
}

RefPtr<EaseIn> EaseIn::create(RefPtr<IntervalAction> action, float rate) {
  return makeRef<EaseIn>(copyOf(action), rate);
}

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

RefPtr<EaseInOut> EaseInOut::create(RefPtr<IntervalAction> action, float rate) {
  return makeRef<EaseInOut>(copyOf(action), rate);
}

float EaseInOut::ease(float t) const {
  const float u = t * 2;
  // With rate 2, t 0.25 gives 0.5 * 0.25 = 0.125, and t 0.75 gives 1 - 0.125 = 0.875.
  if (u < 1) return 0.5f * std::pow(u, rate_);
  return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

}  // namespace engine
