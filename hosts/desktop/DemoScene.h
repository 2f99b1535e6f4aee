// What the desktop program shows until the game exists: a backdrop filling
// the design rectangle, bands marking the visible area, orbiting sprites
// that turn, pulse and fade, a ball that rolls with the tilt, and rings
// where fingers touch.
#pragma once

#include "engine/scene/Scene.h"

namespace desktop {

engine::RefPtr<engine::Scene> makeDemoScene();

}  // namespace desktop
