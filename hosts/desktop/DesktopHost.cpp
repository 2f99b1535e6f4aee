/*
 * Drives the engine's Director from an SDL window: each pass of run drains events, turns real time
 * into fixed steps, feeds tilt before each step, draws once and presents. handle routes events to
 * the layout, the finger map, the keyboard queue or the background switch. screen_ and the surface
 * size, set by layoutScreen, tie drawing and finger positions to the same rectangle. While
 * background_ is set the loop only handles events and waits.
 */
#include "hosts/desktop/DesktopHost.h"

#include <chrono>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/Background.h"

using engine::Director;

namespace desktop {
namespace {

constexpr double kStandardGravity = 9.80665;
// About 12% of the stick's range of 32767; smaller deflections count as centred.
constexpr Sint16 kStickDeadZone = 4000;

}  // namespace

DesktopHost::DesktopHost(DesktopOptions options, std::unique_ptr<engine::Display> display, engine::Audio* audio)
    : options_(std::move(options)),
      display_(std::move(display)),
      audio_(audio),
      clock_(Director::shared().getAnimationInterval(), kMaxStepsPerFrame) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (audio_ && options_.mute) {
    audio_->setEffectsVolume(0);
    audio_->setBackgroundMusicVolume(0);
  }
  // run draws once per frame itself, however many steps that frame took.
  Director::shared().setDrawsAfterEachStep(false);
  Director::shared().setRenderer(&display_->renderer());
  layoutScreen();
}

DesktopHost::~DesktopHost() {
  // The renderer comes from display_, which is destroyed after this body, so the Director must let
  // go of the pointer first.
  Director::shared().setRenderer(nullptr);
  if (controller_) SDL_GameControllerClose(controller_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHost::layoutScreen() {
  display_->surfaceSize(surfaceWidth_, surfaceHeight_);
  screen_ = fitAspect(surfaceWidth_, surfaceHeight_, options_.aspectWidth, options_.aspectHeight);
  display_->setScreenRect(screen_.x, screen_.y, screen_.width, screen_.height);
  // The Director gets only the size, not the offset, so handleFinger has to subtract screen_.x and
  // screen_.y itself.
  Director::shared().setFrameSize({static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
}

int DesktopHost::run() {
  Director& director = Director::shared();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frames = 0;
  uint64_t firstStep = director.getStepCount();
  while (running_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (!running_) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / frequency;
    // Updated in the background too, so time spent there never reaches the clock.
    last = now;
    if (background_) {
      // With a null event SDL leaves what arrived in the queue for the next poll; the wait just
      // keeps this loop from spinning.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    // Can be 0 on a display faster than the step rate; the frame is then drawn again without a
    // step.
    const int steps = clock_.advance(elapsed);
    for (int i = 0; i < steps; ++i) {
      feedTilt(director.getAnimationInterval());
      director.step();
    }
    if (frameHook_) frameHook_();
    director.drawScene();
    if (options_.frames > 0 && ++frames >= options_.frames) {
      if (!options_.screenshot.empty() && !display_->saveScreenshot(options_.screenshot)) screenshotFailed_ = true;
      // Ends the loop by the same path as closing the window: this frame is still presented, and
      // the next poll clears running_.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    display_->present();
    if (!firstFrameShown_) firstFrameShown_ = std::chrono::system_clock::now();
  }
  // The first frame's wall-clock time lets a harness time start-up from outside.
  const double firstFrameAt =
      firstFrameShown_ ? std::chrono::duration<double>(firstFrameShown_->time_since_epoch()).count() : 0;
  std::printf("quillop: %d frames, %llu steps, first frame at %.6f\n", frames,
              static_cast<unsigned long long>(director.getStepCount() - firstStep), firstFrameAt);
  return screenshotFailed_ ? 1 : 0;
}

void DesktopHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: layoutScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimizing can send both events; enterBackground ignores the second.
        case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        fullscreen_ = !fullscreen_;
        display_->setFullscreen(fullscreen_);
      }
      // Key repeats pass through here, so a held Backspace keeps queueing presses.
      handleEditingKey(event.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      Director::shared().keyboard().queue({engine::KeyPress::Text, event.text.text});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; for a removed one it is an instance id,
      // hence the lookup below. The first pad opened is kept until it is removed.
      if (!controller_) openController(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == event.cdevice.which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        // feedTilt sets these only while a pad is open, so without clearing them the last values
        // would go on tilting the game.
        tilt_.setStick(0);
        tilt_.setSensor(std::nullopt);
      }
      break;
    default: break;
  }
}

// Backspace and Enter edit a name; typed characters come as text input.
void DesktopHost::handleEditingKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) Director::shared().keyboard().queue({engine::KeyPress::Backspace, ""});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Director::shared().keyboard().queue({engine::KeyPress::Enter, ""});
}

// Mouse and touch screen both arrive as fingers, in window fractions.
void DesktopHost::handleFinger(const SDL_TouchFingerEvent& finger) {
  // With a surface 1000 wide and screen_.x at 200, a finger at 0.5 is at pixel 500, which is 300
  // inside the screen.
  const float px = finger.x * static_cast<float>(surfaceWidth_);
  const float py = finger.y * static_cast<float>(surfaceHeight_);
  const engine::Vec2 design = Director::shared().screenToDesign(
      {px - static_cast<float>(screen_.x), py - static_cast<float>(screen_.y)});
  fingers_.handle(finger, design, screen_.contains(px, py));
}

void DesktopHost::enterBackground() {
  if (background_) return;
  background_ = true;
  fingers_.cancelAll();
  pauseForBackground(audio_);
}

void DesktopHost::enterForeground() {
  if (!background_) return;
  background_ = false;
  // Drops the fraction of a step still owed from before the pause.
  clock_.reset();
  resumeFromBackground(audio_);
}

void DesktopHost::openController(int deviceIndex) {
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (!controller_) return;
  if (SDL_GameControllerHasSensor(controller_, SDL_SENSOR_ACCEL)) {
    SDL_GameControllerSetSensorEnabled(controller_, SDL_SENSOR_ACCEL, SDL_TRUE);
  }
  engine::log("gamepad: %s", SDL_GameControllerName(controller_));
}

void DesktopHost::feedTilt(double seconds) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const bool left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
  const bool right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
  // Both directions held cancel out to 0.
  tilt_.setKeyDirection((right ? 1 : 0) - (left ? 1 : 0));
  if (controller_) {
    const Sint16 stick = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    // The raw value reaches -32768, slightly beyond -1 here; TiltControl::update clamps the sum.
    tilt_.setStick(std::abs(stick) < kStickDeadZone ? 0.0 : stick / 32767.0);
    float accel[3];
    // If the read fails, tilt_ keeps the sensor reading from an earlier step.
    if (SDL_GameControllerIsSensorEnabled(controller_, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, accel, 3) == 0) {
      // SDL reports the push against gravity in m/s^2; the game wants gravity in g.
      tilt_.setSensor(TiltReading{-accel[0] / kStandardGravity, -accel[1] / kStandardGravity,
                                  -accel[2] / kStandardGravity});
    }
  }
  const TiltReading r = tilt_.update(seconds);
  Director::shared().accelerometer().setReading(r.x, r.y, r.z);
}

}  // namespace desktop
