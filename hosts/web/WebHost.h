// The game in a browser page: one frame per animation frame of the page,
// fixed 60 Hz steps from real time, fingers from touches and the mouse, tilt
// from the device's motion sensor or the arrow keys, typed text from the
// keyboard, and background while the page is hidden. While the saved data has writes on their way to disk
// the game neither steps nor draws.
#pragma once

#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"
#include "engine/render/Display.h"
#include "hosts/desktop/FingerMap.h"
#include "hosts/desktop/FixedClock.h"
#include "hosts/desktop/TiltControl.h"

namespace web {

class WebHost {
 public:
  static constexpr int kMaxStepsPerFrame = 8;

  // `audio` is paused in the background; null when there is no sound.
  WebHost(std::unique_ptr<engine::Display> display, engine::Audio* audio);
  ~WebHost();

  // One animation frame of the page.
  void frame();
  // The motion sensor's gravity in g (the game's axes); none without a sensor.
  void setSensor(std::optional<desktop::TiltReading> reading) { tilt_.setSensor(reading); }
  // Milliseconds the last drawn frame took to step and draw (the page's
  // share of it: the browser draws the commands afterwards).
  double lastFrameWorkMs() const { return lastFrameWorkMs_; }

 private:
  void handle(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void layoutScreen();
  void enterBackground();
  void enterForeground();
  void feedTilt(double seconds);

  std::unique_ptr<engine::Display> display_;
  engine::Audio* audio_;
  desktop::FixedClock clock_;
  desktop::TiltControl tilt_;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  double lastFrameMs_ = 0;
  double lastFrameWorkMs_ = 0;
  bool background_ = false;
  bool firstFrameShown_ = false;
  bool holding_ = false;
  desktop::FingerMap fingers_;
};

}  // namespace web
