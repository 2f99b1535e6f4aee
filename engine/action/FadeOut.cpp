/*
 * Drives a node's opacity in a straight line from the value read at start down to 0.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/Interpolate.h"

namespace engine {

RefPtr<FadeOut> FadeOut::create(float duration) { return makeRef<FadeOut>(duration); }

void FadeOut::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeOut::update(float t) {
  // The cast truncates, so 0.5 is added to round: 255 at t = 0.5 gives 128.
  target_->setOpacity(static_cast<uint8_t>(interpolate(static_cast<float>(start_), 0.0f, t) + 0.5f));
}

}  // namespace engine
