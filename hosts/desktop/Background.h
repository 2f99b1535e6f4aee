// Going to the background and coming back, as each program does it: the
// director's animation stops and starts again, and the sound pauses and
// resumes. Shared by the desktop and the web programs.
#pragma once

#include "engine/audio/Audio.h"

namespace desktop {

// `audio` may be null (no sound).
void pauseForBackground(engine::Audio* audio);
void resumeFromBackground(engine::Audio* audio);

}  // namespace desktop
