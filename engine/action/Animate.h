// Frame animation: shows each frame of an Animation for its delay, once. It
// lasts frames x delay, frame i shows from i x delay, and the last frame
// stays shown. A new duration spreads the frames evenly.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
 public:
  static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame);

  const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
  float getDelayPerUnit() const { return delay_; }
  void setDelayPerUnit(float seconds) { delay_ = seconds; }
  void addSpriteFrame(RefPtr<SpriteFrame> frame) { frames_.push_back(std::move(frame)); }
  float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }

  Animation(std::vector<RefPtr<SpriteFrame>> frames, float delay) : frames_(std::move(frames)), delay_(delay) {}

 private:
  std::vector<RefPtr<SpriteFrame>> frames_;
  float delay_;
};

class Animate : public IntervalAction {
 public:
  static RefPtr<Animate> create(RefPtr<Animation> animation);
  RefPtr<Action> clone() const override;
  // The same frames in reverse order, same timing.
  RefPtr<Animate> reverse() const;

  void startWithTarget(Node* target) override;
  void update(float t) override;
  void setDuration(float seconds) override;
  Animation* getAnimation() const { return animation_.get(); }
  // Seconds each frame shows.
  float frameDelay() const;

  Animate(RefPtr<Animation> animation, float duration);

 private:
  RefPtr<Animation> animation_;
  int shown_ = -1;
};

}  // namespace engine
