/*
 * Holds the one process-wide audio back end, created on first use and replaced by install.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace engine {
namespace {
std::unique_ptr<Audio>& installed() {
  static std::unique_ptr<Audio> backEnd = std::make_unique<RecordingAudio>();
  return backEnd;
}
}  // namespace

Audio& Audio::shared() { return *installed(); }

void Audio::install(std::unique_ptr<Audio> backEnd) {
  // Null installs a fresh recording back end. The old one is destroyed here, so references from
  // shared must not be kept across this call.
  installed() = backEnd ? std::move(backEnd) : std::make_unique<RecordingAudio>();
}

}  // namespace engine
