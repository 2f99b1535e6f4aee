/*
 * Moves a container node under a fixed view by dragging, gliding and timed animation. All three go
 * through setContentOffset, which places the container and tells the delegate. An accepted touch
 * stops both timers, each drag keeps its last delta in scrollDistance_, and release starts a glide
 * that uses this delta as its speed. A glide that leaves the range hands over to the animation
 * timer, which brings the content back.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Interpolate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// Inertia: the release speed decays by this factor every step.
constexpr float kDecelerationRate = 0.95f;
// Below this many points per step the glide stops.
constexpr float kStopSpeed = 1.0f;
// Seconds to spring back into range after gliding past an end.
constexpr float kBounceDuration = 0.15f;
const char* const kGlideTimer = "scrollview_glide";
const char* const kAnimationTimer = "scrollview_animation";
}  // namespace

RefPtr<ScrollView> ScrollView::create(Size viewSize, RefPtr<Node> container) {
  return makeRef<ScrollView>(viewSize, std::move(container));
}

ScrollView::ScrollView(Size viewSize, RefPtr<Node> container) {
  setViewSize(viewSize);
  setContainer(container ? std::move(container) : Node::create());
  setTouchEnabled(true);
}

// The container must not be null, as it is used at once; the constructor replaces a null one with
// a new node.
void ScrollView::setContainer(RefPtr<Node> container) {
  if (container_) removeChild(container_, true);
  container_ = std::move(container);
  // With anchor and position at zero, the container's position is the content offset itself.
  container_->setAnchorPoint({0, 0});
  container_->setPosition({0, 0});
  addChild(container_);
}

void ScrollView::setViewSize(Size size) {
  viewSize_ = size;
  setContentSize(size);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// A container 300 wide at scale 1 in a view 200 wide gives -100. Content smaller than the view
// gives 0, so the lower bound never exceeds the upper one, as std::clamp requires.
Vec2 ScrollView::minContainerOffset() const {
  const Size c = container_->getContentSize();
  return {std::min(0.0f, viewSize_.width - c.width * container_->getScaleX()),
          std::min(0.0f, viewSize_.height - c.height * container_->getScaleY())};
}

Vec2 ScrollView::clampToRange(Vec2 offset) const {
  const Vec2 lo = minContainerOffset();
  const Vec2 hi = maxContainerOffset();
  return {std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)};
}

// The offset is not clamped here, which lets drags and glides pass the ends.
void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kBounceDuration);
    return;
  }
  container_->setPosition(offset);
  notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
  // Dropped even when the new move is immediate, or the old animation's next step would overwrite
  // the offset.
  unschedule(kAnimationTimer);
  // Also keeps animateStep from dividing by zero.
  if (duration <= 0) {
    setContentOffset(offset);
    return;
  }
  animationFrom_ = getContentOffset();
  animationTo_ = offset;
  animationDuration_ = duration;
  animationElapsed_ = 0;
  schedule(kAnimationTimer, [this](float dt) { animateStep(dt); });
}

void ScrollView::animateStep(float dt) {
  animationElapsed_ += dt;
  const float t = std::min(1.0f, animationElapsed_ / animationDuration_);
  // Unscheduled before the last offset is reported, so an animation the delegate starts in that
  // callback is not cancelled here.
  if (t >= 1) unschedule(kAnimationTimer);
  setContentOffset(interpolate(animationFrom_, animationTo_, t));
}

void ScrollView::notifyScrolled() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

Vec2 ScrollView::restrict(Vec2 delta) const {
  switch (direction_) {
    case ScrollDirection::Horizontal: return {delta.x, 0};
    case ScrollDirection::Vertical: return {0, delta.y};
    case ScrollDirection::Both: break;
  }
  return delta;
}

void ScrollView::stopMoving() {
  unschedule(kGlideTimer);
  unschedule(kAnimationTimer);
}

void ScrollView::registerWithTouchDispatcher() {
  Director::shared().touchDispatcher().addTargetedDelegate(this, this, kScrollViewTouchPriority, false);
}

bool ScrollView::touchBegan(Touch* touch) {
  // One finger is followed at a time; -1 means none.
  if (trackedTouch_ >= 0) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  if (!Rect(Vec2(), viewSize_).containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
  stopMoving();
  trackedTouch_ = touch->getId();
  touchMoved_ = false;
  dragging_ = true;
  // Clears the speed left over from an earlier drag.
  scrollDistance_ = {};
  return true;
}

void ScrollView::touchMoved(Touch* touch) {
  if (touch->getId() != trackedTouch_) return;
  const Vec2 delta = restrict(touch->getDelta());
  touchMoved_ = true;
  scrollDistance_ = delta;
  setContentOffset(getContentOffset() + delta);
}

void ScrollView::touchEnded(Touch* touch) {
  if (touch->getId() != trackedTouch_) return;
  trackedTouch_ = -1;
  dragging_ = false;
  // A tap that never moved starts no glide and sends no report.
  if (!touchMoved_) return;
  // Start gliding first, then report the offset as it is at release: the
  // delegate may cancel the glide and move the content itself.
  schedule(kGlideTimer, [this](float dt) { glide(dt); });
  notifyScrolled();
}

void ScrollView::touchCancelled(Touch* touch) { touchEnded(touch); }

// The speed is in points per step, whatever the step's length: a last delta of 20 moves the
// content 20, then 19, then 18.05 points. The glide ends once both axes fall below kStopSpeed or
// the content leaves the range.
void ScrollView::glide(float) {
  const Vec2 offset = getContentOffset() + scrollDistance_;
  scrollDistance_ = scrollDistance_ * kDecelerationRate;
  const bool outOfRange = clampToRange(offset) != offset;
  const bool slow = std::fabs(scrollDistance_.x) < kStopSpeed && std::fabs(scrollDistance_.y) < kStopSpeed;
  setContentOffset(offset);
  // The delegate may have taken over and cancelled the glide.
  if (!isScheduled(kGlideTimer) || (!outOfRange && !slow)) return;
  unschedule(kGlideTimer);
  if (outOfRange) setContentOffsetInDuration(clampToRange(offset), kBounceDuration);
}

}  // namespace engine
