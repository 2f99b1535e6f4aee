// Smoke test of the SDL_mixer back end on whatever audio driver SDL picks
// (the dummy one under the test runner), playing a real MP3.
#include "engine/audio/MixerAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/FileUtils.h"

namespace engine {
namespace {

// A 1.5 s mono tone: long enough to still be sounding when each test checks.
constexpr const char* kTone = "tone.mp3";

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already named in the environment. This has to come before open(),
    // as SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    FileUtils::shared().setAssetRoot(QUILLOP_TEST_FIXTURES "/audio");
    audio = MixerAudio::open();
    // A fatal failure here makes the framework skip the test body, so the tests can use the
    // pointer unchecked.
    ASSERT_NE(audio, nullptr);
  }
  void TearDown() override {
    audio.reset();
    FileUtils::shared().reset();
  }

  std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, TheSameFilePlaysTwiceAtOnceAndStopsOneByOne) {
  const unsigned first = audio->playEffect(kTone);
  const unsigned second = audio->playEffect(kTone);
  ASSERT_NE(first, second);
  EXPECT_TRUE(audio->isEffectPlaying(first));
  EXPECT_TRUE(audio->isEffectPlaying(second));
  // Stopping goes by id and not by file name; otherwise the second playing of the same file would
  // fall silent too.
  audio->stopEffect(first);
  EXPECT_FALSE(audio->isEffectPlaying(first));
  EXPECT_TRUE(audio->isEffectPlaying(second));
}

// The effect loops so that it cannot have ended by itself before the check.
TEST_F(MixerAudioTest, StopAllEndsALoopingEffect) {
  audio->preloadEffect(kTone);
  const unsigned loop = audio->playEffect(kTone, true);
  EXPECT_TRUE(audio->isEffectPlaying(loop));
  audio->stopAllEffects();
  EXPECT_FALSE(audio->isEffectPlaying(loop));
}

// SDL_mixer starts with 8 mixing channels, so 40 effects at once need the back end to make room
// without cutting off earlier ones.
TEST_F(MixerAudioTest, MoreEffectsThanChannelsAllPlay) {
  std::vector<unsigned> ids;
  for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect(kTone));
  for (unsigned id : ids) EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
}

TEST_F(MixerAudioTest, SilentEffectsStillPlayAndReturnIds) {
  audio->setEffectsVolume(0);
  const unsigned id = audio->playEffect(kTone);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(audio->isEffectPlaying(id));
}

TEST_F(MixerAudioTest, AMissingFileGetsAnIdButPlaysNothing) {
  const unsigned id = audio->playEffect("no_such_sound.mp3");
  EXPECT_NE(id, 0u);
  EXPECT_FALSE(audio->isEffectPlaying(id));
  // An id that never sounded must still be accepted here, so callers need not check whether a file
  // was found.
  audio->stopEffect(id);
}

TEST_F(MixerAudioTest, MusicPausesResumesAndStaysStoppedAfterAStop) {
  audio->setBackgroundMusicVolume(0.3f);
  audio->playBackgroundMusic(kTone);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isMusicPlaying());
  // A stop forgets the track, unlike a pause, so the resume that follows has nothing to bring
  // back.
  audio->stopBackgroundMusic();
  audio->resumeBackgroundMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
}

}  // namespace
}  // namespace engine
