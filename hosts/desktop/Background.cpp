/*
 * Stops and restarts the director's animation together with music and effects; when audio is null,
 * just the animation is touched.
 */
#include "hosts/desktop/Background.h"

#include "engine/scene/Director.h"

namespace desktop {

void pauseForBackground(engine::Audio* audio) {
  engine::Director::shared().stopAnimation();
  if (!audio) return;
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
}

void resumeFromBackground(engine::Audio* audio) {
  engine::Director::shared().startAnimation();
  if (!audio) return;
  audio->resumeBackgroundMusic();
  audio->resumeAllEffects();
}

}  // namespace desktop
