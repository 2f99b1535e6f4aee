/*
 * Logs audio calls as text and tracks the state they would leave, without a device. Each effect
 * gets a rising id, and each play adds a line to the call log and notes the file as started.
 * Active effects, pause flags, the current track and volumes follow the calls. The log and the
 * started list are trimmed, while the set of started files stays whole until clearStarted.
 */
#include "engine/audio/RecordingAudio.h"

#include <algorithm>

#include "engine/audio/VolumeRange.h"
#include "engine/base/Format.h"

namespace engine {
namespace {
// Past twice this many lines the oldest half goes, so a long soak keeps
// flat memory while tests see every recent call.
constexpr size_t kKeptLines = 4096;

void keepRecent(std::vector<std::string>& lines) {
  // Cutting from 8192 lines to 4096 moves the strings once per 4096 additions rather than on each
  // one.
  if (lines.size() >= 2 * kKeptLines) lines.erase(lines.begin(), lines.end() - static_cast<long>(kKeptLines));
}
}  // namespace

void RecordingAudio::record(std::string line) {
  calls_.push_back(std::move(line));
  keepRecent(calls_);
}

void RecordingAudio::noteStarted(const std::string& file) {
  started_.push_back(file);
  keepRecent(started_);
  // wasStarted reads this set, so a file still counts after its line has been trimmed from
  // started_.
  startedFiles_.insert(file);
}

void RecordingAudio::clearStarted() {
  started_.clear();
  startedFiles_.clear();
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop) {
  const unsigned id = ++lastId_;
  record(format("playEffect %s loop=%d -> %u", file.c_str(), loop ? 1 : 0, id));
  noteStarted(file);
  activeEffects_.emplace(id, loop);
  // Nothing ends here by itself: past the limit the oldest one-shot effect counts as finished.
  if (activeEffects_.size() > kKeptLines) {
    // Looping effects are passed over because they last until stopped. If all are loops, nothing
    // is dropped and the collection grows past the limit.
    const auto oneShot = std::find_if(activeEffects_.begin(), activeEffects_.end(), [](const auto& e) { return !e.second; });
    if (oneShot != activeEffects_.end()) activeEffects_.erase(oneShot);
  }
  return id;
}

void RecordingAudio::stopEffect(unsigned id) {
  record(format("stopEffect %u", id));
  // Erasing an id that is no longer active does nothing, but the call is logged all the same.
  activeEffects_.erase(id);
}

void RecordingAudio::stopAllEffects() {
  record("stopAllEffects");
  activeEffects_.clear();
}

void RecordingAudio::pauseAllEffects() {
  record("pauseAllEffects");
  // One flag covers the effects as a group; paused ones stay in activeEffects_.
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
  // Logs the stored, clamped value and not the one passed in.
  record(format("setEffectsVolume %.2f", effectsVolume_));
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
  record(format("playBackgroundMusic %s loop=%d", file.c_str(), loop ? 1 : 0));
  noteStarted(file);
  music_ = file;
  // A new track starts unpaused even if the one before it was paused.
  musicPaused_ = false;
}

void RecordingAudio::stopBackgroundMusic() {
  record("stopBackgroundMusic");
  // An empty name means that there is no current track.
  music_.clear();
  musicPaused_ = false;
}

void RecordingAudio::pauseBackgroundMusic() {
  record("pauseBackgroundMusic");
  // Without a track the flag stays false, so a pause after a stop leaves no trace but its log
  // line.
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

bool RecordingAudio::wasStarted(const std::string& file) const { return startedFiles_.count(file) != 0; }

}  // namespace engine
