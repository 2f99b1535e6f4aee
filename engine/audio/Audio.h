// The audio seam: sound effects on channels and one music stream. File names
// resolve through the search paths. Back ends: SDL_mixer for real sound and a
// recording one for tests.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;

  // The installed back end (recording until a host installs another).
  static Audio& shared();
  static void install(std::unique_ptr<Audio> backEnd);

  // Starts an effect and returns its id; the same file may play many times at once.
  virtual unsigned playEffect(const std::string& file, bool loop = false) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  // 0 (silent) to 1, for playing and later effects.
  virtual void setEffectsVolume(float volume) = 0;
  virtual float getEffectsVolume() const = 0;

  // One track at a time; a new one replaces the current.
  virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  // Does nothing after a stop.
  virtual void resumeBackgroundMusic() = 0;
  virtual void setBackgroundMusicVolume(float volume) = 0;
  virtual float getBackgroundMusicVolume() const = 0;
};

}  // namespace engine
