/*
 * Owns the game's services and drives them in a fixed order, one step at a time. A step delivers
 * input, advances actions and timers, swaps in a requested scene and then draws, so scene changes
 * wait until the step's callbacks have run. The screen methods all derive from the frame size and
 * the fixed design size.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {
Director* g_director = nullptr;
}

Director& Director::shared() {
  static Director director;
  return director;
}

// Reads the pointer rather than calling shared(), which would create the director just by asking.
bool Director::exists() { return g_director != nullptr; }

Director::Director()
    : actions_(std::make_unique<ActionManager>()),
      scheduler_(std::make_unique<Scheduler>()),
      touches_(std::make_unique<TouchDispatcher>()),
      accelerometer_(std::make_unique<Accelerometer>()),
      keyboard_(std::make_unique<Keyboard>()),
      notifications_(std::make_unique<NotificationCenter>()) {
  g_director = this;
}

Director::~Director() {
  // The scenes go while the services and g_director are still there, so nodes destroyed with them
  // can still reach the director.
  pending_ = nullptr;
  running_ = nullptr;
  // Nodes that outlive the director must not call back into it.
  g_director = nullptr;
}

void Director::reset() {
  if (running_) {
    RefPtr<Scene> old = std::move(running_);
    old->onExit();
    old->cleanup();
  }
  // Cleared after the old scene has left, so a replacement requested from its onExit is dropped
  // too. The services follow for the same reason.
  pending_ = nullptr;
  actions_->clear();
  scheduler_->clear();
  touches_->clear();
  accelerometer_->reset();
  keyboard_->reset();
  notifications_->clear();
  renderer_ = nullptr;
  drawsAfterEachStep_ = true;
  frameSize_ = {640, 1136};
  viewAttached_ = false;
  contentScaleFactor_ = 1;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  inStep_ = false;
  stepCount_ = 0;
}

void Director::setFrameSize(Size pixels) {
  // Zero or negative sizes are ignored, which keeps the scale above zero for the methods that
  // divide by it.
  if (pixels.width > 0 && pixels.height > 0) frameSize_ = pixels;
}

float Director::getScreenScale() const {
  const Size win = getWinSize();
  // The larger ratio fills the screen. A 1280 x 1704 frame gives 2 and 1.5, so the scale is 2, the
  // visible size 640 x 852 and the visible origin (0, 142).
  return std::max(frameSize_.width / win.width, frameSize_.height / win.height);
}

Size Director::getVisibleSize() const {
  const float s = getScreenScale();
  return {frameSize_.width / s, frameSize_.height / s};
}

Vec2 Director::getVisibleOrigin() const {
  const Size win = getWinSize();
  const Size vis = getVisibleSize();
  return {(win.width - vis.width) / 2, (win.height - vis.height) / 2};
}

Vec2 Director::screenToDesign(Vec2 pixel) const {
  const float s = getScreenScale();
  const Vec2 origin = getVisibleOrigin();
  // Flips y: in that same frame, pixel (0, 0) at the top left becomes design point (0, 994).
  return {origin.x + pixel.x / s, origin.y + (frameSize_.height - pixel.y) / s};
}

void Director::step(float dt) {
  if (!animating_) return;
  // Counted before anything runs, so nextStep() called from a callback names the step after this
  // one.
  ++stepCount_;
  inStep_ = true;
  touches_->deliverQueued();
  keyboard_->deliverQueued();
  accelerometer_->advance(dt);
  actions_->update(dt, stepCount_);
  scheduler_->runUpdates(dt, stepCount_);
  scheduler_->runTimers(dt, stepCount_);
  applyPendingScene();
  inStep_ = false;
  if (renderer_ && drawsAfterEachStep_) drawScene();
}

void Director::runWithScene(RefPtr<Scene> scene) {
  if (running_) {
    replaceScene(std::move(scene));
    return;
  }
  // The first scene must not be null, as it is entered directly.
  running_ = std::move(scene);
  running_->onEnter();
  notifications_->post(kSceneEntered);
}

// Passing null withdraws an earlier request.
void Director::replaceScene(RefPtr<Scene> scene) { pending_ = std::move(scene); }

void Director::applyPendingScene() {
  if (!pending_) return;
  // Taken out of pending_ first, so a replaceScene made from onExit or onEnter is kept as a new
  // request for later.
  RefPtr<Scene> next = std::move(pending_);
  if (running_) {
    RefPtr<Scene> old = std::move(running_);
    old->onExit();
    old->cleanup();
  }
  running_ = std::move(next);
  running_->onEnter();
  // Posted after running_ is set and entered, so observers asking for the running scene get the
  // new one.
  notifications_->post(kSceneEntered);
}

void Director::drawScene() {
  if (!renderer_) return;
  // Pictures decoded ahead join the cache, so their upload starts before they show.
  TextureCache::shared().adoptPrefetched();
  renderer_->beginFrame();
  if (running_) running_->visit(*renderer_, AffineTransform::identity());
  renderer_->endFrame();
}

}  // namespace engine
