// An audio back end that plays nothing and remembers the calls, so tests and
// headless scripts can check which sounds the game started, at what volume,
// and whether sound is paused. The logs in order keep the latest few
// thousand lines; which files were started is kept whole.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class RecordingAudio : public Audio {
 public:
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

  // The recent calls in order, one line each ("playEffect click.mp3 loop=0 -> 1").
  const std::vector<std::string>& calls() const { return calls_; }

  // Files started as effects or music since the last clearStarted(), in
  // order (the recent ones of a long run).
  const std::vector<std::string>& started() const { return started_; }
  // Whether the file was started since the last clearStarted(), however long ago.
  bool wasStarted(const std::string& file) const;
  void clearStarted();

  // Started and neither stopped by id nor by a stop-all.
  bool isEffectActive(unsigned id) const { return activeEffects_.count(id) != 0; }
  bool areEffectsPaused() const { return effectsPaused_; }
  bool wasPreloaded(const std::string& file) const { return preloaded_.count(file) != 0; }

  // The current track, "" when none was played or it was stopped.
  const std::string& currentMusic() const { return music_; }
  bool isMusicPaused() const { return musicPaused_; }

 private:
  void record(std::string line);
  void noteStarted(const std::string& file);

  std::vector<std::string> calls_;
  std::vector<std::string> started_;
  std::set<std::string> startedFiles_;
  // Playing effects by id, and whether each loops.
  std::map<unsigned, bool> activeEffects_;
  std::set<std::string> preloaded_;
  unsigned lastId_ = 0;
  float effectsVolume_ = 1;
  bool effectsPaused_ = false;
  std::string music_;
  float musicVolume_ = 1;
  bool musicPaused_ = false;
};

}  // namespace engine
