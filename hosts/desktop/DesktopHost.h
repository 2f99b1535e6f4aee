// The desktop program's loop: a window that is the device screen (its shape
// chosen on the command line, the rest letterboxed), fixed 60 Hz steps from
// real time, one draw per display frame, fingers from the mouse or a touch
// screen, tilt from keys or a gamepad, and background while unfocused.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"
#include "engine/render/Display.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/desktop/FingerMap.h"
#include "hosts/desktop/FixedClock.h"
#include "hosts/desktop/Letterbox.h"
#include "hosts/desktop/TiltControl.h"

namespace desktop {

class DesktopHost {
 public:
  // Steps run for one frame at most; a longer stall slows the game instead.
  static constexpr int kMaxStepsPerFrame = 8;

  // `audio` is paused in the background; null when there is no sound.
  DesktopHost(DesktopOptions options, std::unique_ptr<engine::Display> display, engine::Audio* audio);
  ~DesktopHost();

  // Runs until the window closes (or the asked frames are done); the exit status.
  int run();
  // Called once a frame after its steps, before it is drawn.
  void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

 private:
  void handle(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& finger);
  void handleEditingKey(SDL_Keycode key);
  void layoutScreen();
  void enterBackground();
  void enterForeground();
  void feedTilt(double seconds);
  void openController(int deviceIndex);

  DesktopOptions options_;
  std::function<void()> frameHook_;
  std::unique_ptr<engine::Display> display_;
  engine::Audio* audio_;
  FixedClock clock_;
  TiltControl tilt_;
  ScreenRect screen_;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  bool running_ = true;
  std::optional<std::chrono::system_clock::time_point> firstFrameShown_;
  bool background_ = false;
  bool fullscreen_ = false;
  bool screenshotFailed_ = false;
  SDL_GameController* controller_ = nullptr;
  FingerMap fingers_;
};

}  // namespace desktop
