/*
 * Each frame() call drains the SDL events, turns the real time since the last call into fixed
 * steps, feeds the tilt before each step, then draws and presents once. Two flags cut that path
 * short: background_, switched by window events, and holding_, set while a save is still being
 * written. Leaving either state resets the clock before stepping resumes.
 */
#include "hosts/web/WebHost.h"

#include <emscripten.h>

#include "engine/input/Accelerometer.h"
#include "engine/input/Keyboard.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "hosts/desktop/Background.h"

using desktop::pauseForBackground;
using desktop::resumeFromBackground;
using engine::Director;

namespace web {
namespace {

// clang-format off
EM_JS(int, quillop_writes_in_flight, (), { return QuillopStore.writesInFlight(); });
EM_JS(void, quillop_first_frame, (), { QuillopPage.firstFrame(); });
EM_JS(void, quillop_sound_running, (int running), { QuillopPage.soundRunning(running !== 0); });
// clang-format on

}  // namespace

WebHost::WebHost(std::unique_ptr<engine::Display> display, engine::Audio* audio)
    : display_(std::move(display)),
      audio_(audio),
      clock_(Director::shared().getAnimationInterval(), kMaxStepsPerFrame),
      lastFrameMs_(emscripten_get_now()) {
  // frame() draws once after all its steps, and must be able to skip the drawing when one of them
  // saves.
  Director::shared().setDrawsAfterEachStep(false);
  Director::shared().setRenderer(&display_->renderer());
  layoutScreen();
}

// The renderer belongs to display_. This body runs before the members are destroyed, so the
// Director lets go of it while it still exists.
WebHost::~WebHost() { Director::shared().setRenderer(nullptr); }

// The page gives the canvas the device's shape: all of it is the screen.
void WebHost::layoutScreen() {
  display_->surfaceSize(surfaceWidth_, surfaceHeight_);
  display_->setScreenRect(0, 0, surfaceWidth_, surfaceHeight_);
  Director::shared().setFrameSize({static_cast<float>(surfaceWidth_), static_cast<float>(surfaceHeight_)});
}

void WebHost::frame() {
  // Events are drained even in the background, because the shown event that ends it arrives here.
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  const double now = emscripten_get_now();
  const double elapsed = (now - lastFrameMs_) / 1000.0;
  // Set before the early returns, so a held frame uses up its time: the next elapsed runs from
  // this call, not from the last drawn frame.
  lastFrameMs_ = now;
  if (background_) return;
  // A save is acknowledged by the game going on: not before it is on disk.
  if (quillop_writes_in_flight() > 0) {
    holding_ = true;
    return;
  }
  if (holding_) {
    holding_ = false;
    clock_.reset();
    // flush() reads the outcome of the finished writes, so it comes before the player is told
    // about a failure.
    engine::SettingsStore::shared().flush();
    quillop::Common::tellIfSavingFails();
  }
  Director& director = Director::shared();
  const int steps = clock_.advance(elapsed);
  // The count is read again before each step. If the first of three steps saves, the other two do
  // not run.
  for (int i = 0; i < steps && quillop_writes_in_flight() == 0; ++i) {
    feedTilt(director.getAnimationInterval());
    director.step();
  }
  // Not even the frame that saved shows before the save is on disk.
  if (quillop_writes_in_flight() > 0) {
    holding_ = true;
    return;
  }
  director.drawScene();
  display_->present();
  // Counts from after the event handling. Held and background frames return earlier and leave the
  // last value standing.
  lastFrameWorkMs_ = emscripten_get_now() - now;
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    quillop_first_frame();
  }
}

void WebHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: layoutScreen(); break;
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
        case SDL_WINDOWEVENT_SHOWN: enterForeground(); break;
        default: break;
      }
      break;
    // A name being typed: characters come as text input, and the two keys
    // that edit it.
    case SDL_TEXTINPUT: Director::shared().keyboard().queue({engine::KeyPress::Text, event.text.text}); break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) Director::shared().keyboard().queue({engine::KeyPress::Backspace, ""});
      if (event.key.keysym.sym == SDLK_RETURN) Director::shared().keyboard().queue({engine::KeyPress::Enter, ""});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    default: break;
  }
}

// Touches and the mouse both arrive as fingers, in canvas fractions.
void WebHost::handleFinger(const SDL_TouchFingerEvent& finger) {
  // Fractions become surface pixels first: 0.5 across a surface 360 wide is 180.
  const engine::Vec2 design = Director::shared().screenToDesign(
      {finger.x * static_cast<float>(surfaceWidth_), finger.y * static_cast<float>(surfaceHeight_)});
  fingers_.handle(finger, design, true);
}

void WebHost::enterBackground() {
  if (background_) return;
  background_ = true;
  fingers_.cancelAll();
  pauseForBackground(audio_);
  quillop_sound_running(0);
}

void WebHost::enterForeground() {
  if (!background_) return;
  background_ = false;
  clock_.reset();
  resumeFromBackground(audio_);
  quillop_sound_running(1);
}

void WebHost::feedTilt(double seconds) {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const bool left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
  const bool right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
  // Right alone gives 1, left alone -1, and both together cancel to 0.
  tilt_.setKeyDirection((right ? 1 : 0) - (left ? 1 : 0));
  const desktop::TiltReading r = tilt_.update(seconds);
  Director::shared().accelerometer().setReading(r.x, r.y, r.z);
}

}  // namespace web
