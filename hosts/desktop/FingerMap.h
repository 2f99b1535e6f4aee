// SDL's (touch, finger) pairs as the engine's small finger ids: each finger
// event becomes the touch it makes on the game's screen, queued for the next
// step. Shared by the desktop and the web programs.
#pragma once

#include <map>
#include <utility>

#include <SDL.h>

#include "engine/base/Math.h"

namespace desktop {

// Before SDL's video starts: the mouse acts as one finger, and a touch
// screen's fingers stay fingers and make no mouse.
void useMouseAsOneFinger();

class FingerMap {
 public:
  // `design`: where the finger is, in design points. A finger that comes
  // down off the screen (`onScreen` false) is not followed.
  void handle(const SDL_TouchFingerEvent& finger, engine::Vec2 design, bool onScreen);
  // Fingers down when the program leaves the foreground never come up:
  // they are cancelled.
  void cancelAll();

 private:
  struct HeldFinger {
    int id;
    engine::Vec2 at;  // design points
  };
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, HeldFinger> fingers_;
};

}  // namespace desktop
