// The scene the headless host shows until the game exists: a square button in
// the middle of the screen (design point 320, 568, 200 points wide) that plays
// "click.mp3" and counts its taps in a caption.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace headless {

engine::RefPtr<engine::Scene> createDemoScene();

}  // namespace headless
