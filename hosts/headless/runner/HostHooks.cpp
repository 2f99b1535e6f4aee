/*
 * Pauses and resumes the shared director and audio: the frame loop stops before the sound does and
 * starts again after it.
 */
#include "hosts/headless/runner/HostHooks.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace headless {

void stopStageAndSound(ScriptSession&) {
  engine::Director::shared().stopAnimation();
  engine::Audio::shared().pauseAllEffects();
  engine::Audio::shared().pauseBackgroundMusic();
}

void resumeStageAndSound(ScriptSession&) {
  engine::Audio::shared().resumeAllEffects();
  engine::Audio::shared().resumeBackgroundMusic();
  engine::Director::shared().startAnimation();
}

}  // namespace headless
