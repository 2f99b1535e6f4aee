/*
 * Plays a list of sprite frames as an interval action. Each update picks an index from the time
 * elapsed and hands that frame to the target sprite only when the index changes. Frame timing
 * comes from the action's own duration, so re-timing one Animate leaves the shared Animation as it
 * was.
 */
#include "engine/action/Animate.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame) {
  return makeRef<Animation>(std::move(frames), delayPerFrame);
}

Animate::Animate(RefPtr<Animation> animation, float duration)
    : IntervalAction(duration), animation_(std::move(animation)) {}

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
  const float duration = animation->getDuration();
  return makeRef<Animate>(std::move(animation), duration);
}

// Shares the Animation but keeps this action's duration, which setDuration may have changed.
RefPtr<Action> Animate::clone() const { return makeRef<Animate>(animation_, duration_); }

RefPtr<Animate> Animate::reverse() const {
  std::vector<RefPtr<SpriteFrame>> frames(animation_->getFrames().rbegin(), animation_->getFrames().rend());
  auto reversed = Animation::create(std::move(frames), animation_->getDelayPerUnit());
  return makeRef<Animate>(std::move(reversed), duration_);
}

void Animate::setDuration(float seconds) { duration_ = seconds; }

float Animate::frameDelay() const {
  const size_t n = animation_->getFrames().size();
  return n ? duration_ / static_cast<float>(n) : 0;
}

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  // No index equals -1, so a restarted run sets its first frame again.
  shown_ = -1;
}

void Animate::update(float t) {
  const auto& frames = animation_->getFrames();
  if (frames.empty()) return;
  const int last = static_cast<int>(frames.size()) - 1;
  int index = last;
  if (t < 1) {
    // Compare elapsed time against each frame's start, as timers do.
    const float delay = frameDelay();
    // Four frames over 2 s give a delay of 0.5: at 1.2 s the starts 0.5 and 1.0 have passed, so
    // index 2 shows.
    index = 0;
    while (index < last && elapsed_ >= delay * static_cast<float>(index + 1)) ++index;
  }
  if (index == shown_) return;
  shown_ = index;
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setDisplayFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace engine
