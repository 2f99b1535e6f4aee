// The director runs one scene at a time on a fixed step. One step: deliver
// queued input, step actions, run per-frame updates, fire due timers, apply a
// pending scene replacement, draw. Design size 640 x 1136 with the no-border
// policy: uniform scale to fill the screen, the overflow cropped, the visible
// rectangle centred in the design rectangle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Scheduler;
class Scene;
class Renderer;
class TouchDispatcher;
class Accelerometer;
class Keyboard;
class NotificationCenter;

class Director {
 public:
  // The single director. Created on first use.
  static Director& shared();
  // True while the director exists (false during static destruction).
  static bool exists();

  // Drops the running and pending scenes and every timer, action and input
  // registration, and restores the default screen; used between tests.
  void reset();

  // --- screen ---
  // The host's drawing surface: attached once, with the screen size in pixels.
  bool hasOpenGLView() const { return viewAttached_; }
  void attachOpenGLView(Size framePixels) {
    setFrameSize(framePixels);
    viewAttached_ = true;
  }

  // The design size (640 x 1136) whatever the screen.
  Size getWinSize() const { return {640, 1136}; }
  // The device screen in pixels; the visible area follows from it.
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frameSize_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Screen pixels per design point.
  float getScreenScale() const;
  // Screen pixel (origin top-left, y down) to design point.
  Vec2 screenToDesign(Vec2 pixel) const;
  // Render-target pixels per design point; 1 unless set.
  float getContentScaleFactor() const { return contentScaleFactor_; }
  void setContentScaleFactor(float f) { contentScaleFactor_ = f; }

  // --- frame loop ---
  // Seconds per step as the game asks for it; every step advances by this
  // value as a 32-bit float.
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  float getStepDelta() const { return static_cast<float>(animationInterval_); }
  // A stopped loop does not advance game time (the host stops it in the background).
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // Runs one step of dt seconds. Does nothing while stopped.
  void step(float dt);
  void step() { step(getStepDelta()); }
  // Number of the step in progress, or of the last one finished.
  uint64_t getStepCount() const { return stepCount_; }
  // Actions and timers started now first advance in this step.
  uint64_t nextStep() const { return stepCount_ + 1; }
  bool isInStep() const { return inStep_; }

  // --- scenes ---
  // Posted to the notification centre once a new scene has entered.
  static constexpr const char* kSceneEntered = "director_scene_entered";
  // Enters the first scene at once.
  void runWithScene(RefPtr<Scene> scene);
  // Takes effect at the end of the current step (or of the next one when
  // called between steps). The last request in a step wins.
  void replaceScene(RefPtr<Scene> scene);
  Scene* getRunningScene() const { return running_.get(); }
  // Applies a requested replacement now; for hosts between steps.
  void applyPendingScene();
  Scene* getPendingScene() const { return pending_.get(); }

  // --- services ---
  ActionManager& actionManager() { return *actions_; }
  Scheduler& scheduler() { return *scheduler_; }
  TouchDispatcher& touchDispatcher() { return *touches_; }
  Accelerometer& accelerometer() { return *accelerometer_; }
  Keyboard& keyboard() { return *keyboard_; }
  NotificationCenter& notificationCenter() { return *notifications_; }

  // Drawing happens only with a renderer attached (not owned).
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  // Draws the running scene with the attached renderer.
  void drawScene();
  // A host that draws once per display frame calls drawScene itself; the
  // renderer stays attached for render targets made during steps.
  void setDrawsAfterEachStep(bool draws) { drawsAfterEachStep_ = draws; }

  ~Director();

 private:
  Director();

  std::unique_ptr<ActionManager> actions_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<TouchDispatcher> touches_;
  std::unique_ptr<Accelerometer> accelerometer_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<NotificationCenter> notifications_;

  RefPtr<Scene> running_;
  RefPtr<Scene> pending_;
  Renderer* renderer_ = nullptr;
  bool drawsAfterEachStep_ = true;

  Size frameSize_{640, 1136};
  bool viewAttached_ = false;
  float contentScaleFactor_ = 1;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool inStep_ = false;
  uint64_t stepCount_ = 0;
};

}  // namespace engine
