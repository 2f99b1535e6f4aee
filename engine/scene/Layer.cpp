/*
 * Connects a node to the shared touch dispatcher and accelerometer according to three flags. A
 * setter records its flag and, if the layer is running, registers or withdraws at once; otherwise
 * onEnter() reads the flag later. onExit() withdraws what the flags say is registered and leaves
 * them set, so a layer that enters again listens as before.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

RefPtr<Layer> Layer::create() { return makeRef<Layer>(); }

Layer::Layer() {
  setContentSize(Director::shared().getWinSize());
}

Layer::~Layer() {
  // A layer can outlive the director, and then there is nothing to withdraw from.
  if (Director::exists()) {
    Director::shared().touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    Director::shared().touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
    Director::shared().touchDispatcher().removeModalScope(this);
    Director::shared().accelerometer().removeDelegate(this);
  }
}

void Layer::registerWithTouchDispatcher() {
  Director::shared().touchDispatcher().addStandardDelegate(this, this, 0);
}

void Layer::unregisterFromTouchDispatcher() {
  TouchDispatcher& d = Director::shared().touchDispatcher();
  // An override may have registered the layer as either kind of delegate, so both are removed. The
  // casts choose between the two bases.
  d.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
  d.removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
  // Without this test, setting the same value twice would register the layer twice.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    unregisterFromTouchDispatcher();
  }
}

void Layer::setAccelerometerEnabled(bool enabled) {
  if (enabled == accelerometerEnabled_) return;
  accelerometerEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    Director::shared().accelerometer().addDelegate(this, this);
  } else {
    Director::shared().accelerometer().removeDelegate(this);
  }
}

void Layer::setModal(bool modal) {
  if (modal == modal_) return;
  modal_ = modal;
  if (!isRunning()) return;
  if (modal) {
    Director::shared().touchDispatcher().addModalScope(this);
  } else {
    Director::shared().touchDispatcher().removeModalScope(this);
  }
}

void Layer::setAccelerometerInterval(float seconds) {
  Director::shared().accelerometer().setInterval(seconds);
}

void Layer::onEnter() {
  // The layer registers before Node::onEnter() enters the children, so its own registration comes
  // ahead of theirs.
  if (touchEnabled_) registerWithTouchDispatcher();
  if (modal_) Director::shared().touchDispatcher().addModalScope(this);
  if (accelerometerEnabled_) Director::shared().accelerometer().addDelegate(this, this);
  Node::onEnter();
}

void Layer::onExit() {
  // The children leave first, while the layer's own registrations still stand.
  Node::onExit();
  if (touchEnabled_) unregisterFromTouchDispatcher();
  if (modal_) Director::shared().touchDispatcher().removeModalScope(this);
  if (accelerometerEnabled_) Director::shared().accelerometer().removeDelegate(this);
}

}  // namespace engine
