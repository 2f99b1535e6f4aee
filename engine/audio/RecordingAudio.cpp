#include "engine/audio/RecordingAudio.h"

#include <algorithm>

#include "engine/audio/VolumeRange.h"
#include "engine/base/Format.h"

namespace engine {

unsigned RecordingAudio::playEffect(const std::string& file, bool loop) {
  const unsigned id = ++lastId_;
  record(format("playEffect %s loop=%d -> %u", file.c_str(), loop ? 1 : 0, id));
  started_.push_back(file);
  activeEffects_.insert(id);
  return id;
}

void RecordingAudio::stopEffect(unsigned id) {
  record(format("stopEffect %u", id));
  activeEffects_.erase(id);
}

void RecordingAudio::stopAllEffects() {
  record("stopAllEffects");
  activeEffects_.clear();
}

void RecordingAudio::pauseAllEffects() {
  record("pauseAllEffects");
  effectsPaused_ = true;
}

void RecordingAudio::resumeAllEffects() {
  record("resumeAllEffects");
  effectsPaused_ = false;
}

void RecordingAudio::preloadEffect(const std::string& file) {
  record("preloadEffect " + file);
  preloaded_.insert(file);
}

void RecordingAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  record(format("setEffectsVolume %.2f", effectsVolume_));
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
  record(format("playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0));
  started_.push_back(file);
  music_ = file;
  musicPaused_ = false;
}

void RecordingAudio::stopBackgroundMusic() {
  record("stopBackgroundMusic");
  music_.clear();
  musicPaused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  if (!music_.empty()) musicPaused_ = true;
}

void RecordingAudio::resumeBackgroundMusic() {
  record("resumeBackgroundMusic");
  musicPaused_ = false;
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  record(format("setBackgroundMusicVolume %.2f", musicVolume_));
}

bool RecordingAudio::wasStarted(const std::string& file) const {
  return std::find(started_.begin(), started_.end(), file) != started_.end();
}

}  // namespace engine
