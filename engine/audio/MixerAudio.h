// The SDL_mixer back end: effects on mixer channels (a file loaded once and
// cached, any number of copies playing at once, each with its own id) and one
// streamed music track. Files resolve through FileUtils; a missing file is
// logged and plays nothing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudio : public Audio {
 public:
  // Opens the audio device; null (and a log line) when there is none.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  unsigned playEffect(const std::string& file, bool loop = false) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void preloadEffect(const std::string& file) override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }

  void playBackgroundMusic(const std::string& file, bool loop = true) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }

  // True while the effect is still sounding (paused counts as sounding).
  bool isEffectPlaying(unsigned id) const;
  // True while a track plays and is not paused.
  bool isMusicPlaying() const;

 private:
  MixerAudio() = default;
  Mix_Chunk* chunkFor(const std::string& file);
  int channelOf(unsigned id) const;
  int startOnFreeChannel(Mix_Chunk* chunk, bool loop);
  void releaseMusic();

  std::map<std::string, Mix_Chunk*> chunks_;
  // The id of the effect last started on each channel (0: none).
  std::vector<unsigned> channelIds_;
  unsigned lastId_ = 0;
  float effectsVolume_ = 1;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1;
};

}  // namespace engine
