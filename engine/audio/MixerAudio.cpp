/*
 * Plays effects and music through SDL_mixer. open brings the device up, and the destructor takes
 * it down again. An effect's file is resolved, decoded once into the chunk cache and started on a
 * free channel; channelIds_ then ties that channel to the id handed out, so later calls can find
 * it. Music is a single stream, released before another is loaded. Volumes are stored clamped and
 * converted to mixer units when applied.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/VolumeRange.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {
constexpr int kFirstChannelCount = 16;

// The mixer's maximum is 128, so 0.7 is 89.6 and rounds to 90 where a plain cast would give 89.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

std::string resolve(const std::string& file) {
  std::string path = FileUtils::shared().fullPathForFilename(file);
  if (path.empty()) log("audio: no file \"%s\"", file.c_str());
  return path;
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("audio: cannot start SDL audio: %s", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log("audio: cannot open the device: %s", Mix_GetError());
    // Undoes the steps above by hand, since no object exists yet whose destructor would.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudio> audio(new MixerAudio());
  // One slot per channel. Ids begin at 1, which leaves 0 free to mark a channel that has not been
  // used.
  audio->channelIds_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannelCount)), 0);
  return audio;
}

MixerAudio::~MixerAudio() {
  // Playback halts first, and chunks and music are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  releaseMusic();
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunkFor(const std::string& file) {
  const std::string path = resolve(file);
  if (path.empty()) return nullptr;
  // The key is the resolved path, so two names that lead to the same path share one chunk.
  if (auto found = chunks_.find(path); found != chunks_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log("audio: cannot decode \"%s\": %s", file.c_str(), Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(path, chunk);
  return chunk;
}

int MixerAudio::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  // The mixer counts repeats after the first play: 0 plays once, -1 loops without end.
  const int loops = loop ? -1 : 0;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0) {
    // Every channel is busy: double them rather than cut a sound short.
    const int count = Mix_AllocateChannels(static_cast<int>(channelIds_.size()) * 2);
    // Keeps one slot per channel: 16 become 32, with the new ones at 0.
    channelIds_.resize(static_cast<size_t>(count), 0);
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  return channel;
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop) {
  // Taken before anything can fail, so a failed play still returns an id; it matches no channel,
  // and stopping it does nothing.
  const unsigned id = ++lastId_;
  Mix_Chunk* chunk = chunkFor(file);
  if (!chunk) return id;
  const int channel = startOnFreeChannel(chunk, loop);
  if (channel < 0) {
    log("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
    return id;
  }
  // Newly added channels start at full volume, so the current volume is set on each start.
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  channelIds_[static_cast<size_t>(channel)] = id;
  return id;
}

int MixerAudio::channelOf(unsigned id) const {
  for (size_t channel = 0; channel < channelIds_.size(); ++channel) {
    if (channelIds_[channel] == id) return static_cast<int>(channel);
  }
  return -1;
}

bool MixerAudio::isEffectPlaying(unsigned id) const {
  // An id stays in its slot after the sound ends, so the mixer is asked too. 0 is excluded because
  // it would match an unused slot.
  const int channel = id == 0 ? -1 : channelOf(id);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::stopEffect(unsigned id) {
  // A reused channel carries the later effect's id, so an old id cannot cut off the newer sound.
  if (isEffectPlaying(id)) Mix_HaltChannel(channelOf(id));
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }
void MixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void MixerAudio::resumeAllEffects() { Mix_Resume(-1); }
void MixerAudio::preloadEffect(const std::string& file) { chunkFor(file); }

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void MixerAudio::releaseMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  // The pointer also tells whether a track is loaded; left set, pause and resume would act on
  // freed music.
  music_ = nullptr;
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
  // The current track ends even if the new file is missing or cannot be decoded.
  releaseMusic();
  const std::string path = resolve(file);
  if (path.empty()) return;
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    log("audio: cannot decode \"%s\": %s", file.c_str(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) log("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
}

void MixerAudio::stopBackgroundMusic() { releaseMusic(); }

void MixerAudio::pauseBackgroundMusic() {
  if (music_) Mix_PauseMusic();
}

void MixerAudio::resumeBackgroundMusic() {
  // After a stop there is no track left to resume.
  if (music_) Mix_ResumeMusic();
}

void MixerAudio::setBackgroundMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Mix_PlayingMusic stays nonzero while paused, so the pause state is asked separately.
bool MixerAudio::isMusicPlaying() const { return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

}  // namespace engine
