// Tilt input. The host reports the latest reading (x, y, z in g; x positive
// when the right edge is lowered); the engine hands it to the listening
// layers once per reading interval, unfiltered. Paused or off-stage owners
// get nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
  double timestamp = 0;  // seconds of game time
};

class AccelerometerDelegate {
 public:
  virtual ~AccelerometerDelegate() = default;
  virtual void didAccelerate(const Acceleration& reading) = 0;
};

class Accelerometer {
 public:
  void addDelegate(Node* owner, AccelerometerDelegate* d);
  void removeDelegate(const AccelerometerDelegate* d);
  bool hasDelegate(const AccelerometerDelegate* d) const;

  // Seconds between readings; 0 delivers one every step.
  void setInterval(float seconds) { interval_ = seconds; }
  float getInterval() const { return interval_; }

  // The host's latest reading; kept until the next one.
  void setReading(double x, double y, double z);
  void clearReading() { reading_.reset(); }
  const std::optional<Acceleration>& reading() const { return reading_; }

  // One step of game time: delivers the reading when the interval is up.
  void advance(float dt);
  void reset();

 private:
  struct Listener {
    Node* owner;
    AccelerometerDelegate* delegate;
  };

  std::vector<Listener> listeners_;
  std::optional<Acceleration> reading_;
  float interval_ = 0;
  float elapsed_ = 0;
  double clock_ = 0;
};

}  // namespace engine
