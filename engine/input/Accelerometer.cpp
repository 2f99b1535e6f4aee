/*
 * Keeps the host's latest reading and passes it to the listeners in the order they were added,
 * whenever enough game time has gone by.
 */
#include "engine/input/Accelerometer.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Accelerometer::addDelegate(Node* owner, AccelerometerDelegate* d) {
  // Adding a delegate again replaces its entry and moves it to the end.
  removeDelegate(d);
  listeners_.push_back({owner, d});
}

void Accelerometer::removeDelegate(const AccelerometerDelegate* d) {
  for (auto& l : listeners_) {
    // Blanked, not erased, because advance() may be walking the list by index; it sweeps the
    // blanks out afterwards.
    if (l.delegate == d) l.delegate = nullptr;
  }
}

bool Accelerometer::hasDelegate(const AccelerometerDelegate* d) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [d](const Listener& l) { return l.delegate == d; });
}

void Accelerometer::setReading(double x, double y, double z) {
  reading_ = Acceleration{x, y, z, clock_};
}

void Accelerometer::advance(float dt) {
  clock_ += dt;
  elapsed_ += dt;
  if (elapsed_ < interval_) return;
  // Time beyond the interval is not carried over.
  elapsed_ = 0;
  if (reading_) {
    Acceleration reading = *reading_;
    // A reading kept over several deliveries gets the time of each delivery.
    reading.timestamp = clock_;
    // Index loop: a listener may switch itself or others off while called.
    for (size_t i = 0; i < listeners_.size(); ++i) {
      // Copied because a callback may add a listener and move the vector's storage.
      Listener l = listeners_[i];
      if (!l.delegate || !l.owner || !l.owner->isRunning() || l.owner->isPaused()) continue;
      RefPtr<Node> keep(l.owner);
      l.delegate->didAccelerate(reading);
    }
  }
  std::erase_if(listeners_, [](const Listener& l) { return l.delegate == nullptr; });
}

void Accelerometer::reset() {
  listeners_.clear();
  reading_.reset();
  interval_ = 0;
  elapsed_ = 0;
  clock_ = 0;
}

}  // namespace engine
