// A full-screen node that can take touches and tilt. Switching touches on
// registers the layer through registerWithTouchDispatcher() (by default a
// multi-touch delegate at priority 0) while it is on the stage; entering the
// stage registers, leaving unregisters. A modal layer (a dialog) takes every
// touch that starts while it is on the stage: only the nodes under it see
// them, nothing beneath (not even a scroll view, which comes before menus).
#pragma once

#include "engine/input/Accelerometer.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public AccelerometerDelegate {
 public:
  static RefPtr<Layer> create();
  Layer();
  ~Layer() override;

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled);
  bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
  void setAccelerometerEnabled(bool enabled);
  // Seconds between tilt readings, for every listening layer.
  void setAccelerometerInterval(float seconds);
  bool isModal() const { return modal_; }
  void setModal(bool modal);

  // Registration hook: override to register as a targeted delegate instead.
  virtual void registerWithTouchDispatcher();
  void unregisterFromTouchDispatcher();

  void onEnter() override;
  void onExit() override;

  bool touchBegan(Touch*) override { return false; }
  void didAccelerate(const Acceleration&) override {}

 private:
  bool touchEnabled_ = false;
  bool accelerometerEnabled_ = false;
  bool modal_ = false;
};

}  // namespace engine
