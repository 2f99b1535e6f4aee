/*
 * Tracks which fingers are down, gives each the lowest free id and queues its touches on the
 * Director's TouchDispatcher.
 */
#include "hosts/desktop/FingerMap.h"

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace desktop {

void useMouseAsOneFinger() {
  // Stops touches from also being made into mouse events; the next hint turns the mouse into
  // touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
}
namespace {

// The lowest id no finger holds.
template <class Fingers>
int freeFingerId(const Fingers& fingers) {
  for (int id = 0;; ++id) {
    bool taken = false;
    // With ids 0 and 2 held, 1 is returned.
    for (const auto& [key, held] : fingers) taken = taken || held.id == id;
    if (!taken) return id;
  }
}

}  // namespace

void FingerMap::handle(const SDL_TouchFingerEvent& finger, engine::Vec2 design, bool onScreen) {
  const auto key = std::make_pair(finger.touchId, finger.fingerId);
  const auto held = fingers_.find(key);
  engine::TouchPhase phase = engine::TouchPhase::Moved;
  int id = 0;
  if (finger.type == SDL_FINGERDOWN) {
    if (held != fingers_.end() || !onScreen) return;
    id = freeFingerId(fingers_);
    fingers_[key] = {id, design};
    phase = engine::TouchPhase::Began;
  } else {
    // A finger refused on the way down, or already cancelled, has no entry, so its later motion
    // and lift are dropped.
    if (held == fingers_.end()) return;
    id = held->second.id;
    held->second.at = design;
    if (finger.type == SDL_FINGERUP) {
      fingers_.erase(held);
      phase = engine::TouchPhase::Ended;
    }
  }
  engine::Director::shared().touchDispatcher().queue(phase, {{id, design}});
}

void FingerMap::cancelAll() {
  if (fingers_.empty()) return;
  std::vector<engine::TouchPoint> points;
  for (const auto& [key, held] : fingers_) points.push_back({held.id, held.at});
  // Cleared so that a late lift after the cancel does not end the touch twice.
  fingers_.clear();
  engine::Director::shared().touchDispatcher().queue(engine::TouchPhase::Cancelled, std::move(points));
}

}  // namespace desktop
