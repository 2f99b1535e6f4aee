/*
 * Checks the audio back end that keeps a record of what it is asked to play, and the shared slot
 * that back ends are installed in. Apart from the install test, each test drives a fresh
 * RecordingAudio and reads back its state: files started, call lines, active ids, current track,
 * volumes. Ids returned by playEffect link a start to later stops and queries. The install test
 * changes state shared by the whole process, so it ends by putting the default back.
 */
#include "engine/audio/RecordingAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace engine {
namespace {

using Files = std::vector<std::string>;

TEST(RecordingAudio, RapidTapsOfOneFileGetDistinctIdsAndAllKeepPlaying) {
  RecordingAudio audio;
  std::set<unsigned> ids;
  for (int i = 0; i < 3; ++i) ids.insert(audio.playEffect("tap.mp3"));
  // A set drops duplicates, so three entries mean three different ids.
  ASSERT_EQ(ids.size(), 3u);
  for (unsigned id : ids) EXPECT_TRUE(audio.isEffectActive(id));
  EXPECT_EQ(audio.started(), (Files{"tap.mp3", "tap.mp3", "tap.mp3"}));
}

// The 100000 taps push the loop's line out of the bounded lists, yet wasStarted and the active
// state must still know it. A lookup that searched started() would fail here.
TEST(RecordingAudio, ALongRunKeepsRecentLinesOnlyButRemembersEveryFileStarted) {
  RecordingAudio audio;
  const unsigned loop = audio.playEffect("first_loop.mp3", true);
  for (int i = 0; i < 100000; ++i) audio.playEffect("tap.mp3");
  audio.playBackgroundMusic("last.mp3");
  EXPECT_LE(audio.calls().size(), 8192u);
  EXPECT_LE(audio.started().size(), 8192u);
  EXPECT_EQ(audio.started().back(), "last.mp3");
  // The call passed no loop argument, so loop=1 shows that music loops by default, while effects
  // are logged with loop=0.
  EXPECT_EQ(audio.calls().back(), "playBackgroundMusic last.mp3 loop=1");
  EXPECT_TRUE(audio.wasStarted("first_loop.mp3"));
  EXPECT_TRUE(audio.isEffectActive(loop));
  audio.clearStarted();
  EXPECT_FALSE(audio.wasStarted("first_loop.mp3"));
}

TEST(RecordingAudio, StoppingOneEffectLeavesTheOthers) {
  RecordingAudio audio;
  const unsigned alarm = audio.playEffect("alarm.mp3", true);
  const unsigned tick = audio.playEffect("tick.mp3");
  audio.stopEffect(alarm);
  EXPECT_FALSE(audio.isEffectActive(alarm));
  EXPECT_TRUE(audio.isEffectActive(tick));
}

TEST(RecordingAudio, StopAllEndsLoopingEffectsToo) {
  RecordingAudio audio;
  const unsigned loop = audio.playEffect("noise.mp3", true);
  const unsigned once = audio.playEffect("dong.mp3");
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectActive(loop));
  EXPECT_FALSE(audio.isEffectActive(once));
}

// Effects and music share one list in call order. Preloading is remembered apart from it and does
// not count as a start.
TEST(RecordingAudio, StartedListsEffectsAndMusicSinceTheLastClear) {
  RecordingAudio audio;
  audio.playEffect("before.mp3");
  audio.clearStarted();
  audio.playBackgroundMusic("bg_all.mp3");
  audio.playEffect("after.mp3");
  audio.preloadEffect("preloaded.mp3");
  EXPECT_EQ(audio.started(), (Files{"bg_all.mp3", "after.mp3"}));
  EXPECT_FALSE(audio.wasStarted("before.mp3"));
  EXPECT_FALSE(audio.wasStarted("preloaded.mp3"));
  EXPECT_TRUE(audio.wasPreloaded("preloaded.mp3"));
  // Clearing forgets what was started, not what was called.
  EXPECT_EQ(audio.calls().front(), "playEffect before.mp3 loop=0 -> 1");
}

TEST(RecordingAudio, SilentEffectsStillReturnIds) {
  RecordingAudio audio;
  audio.setEffectsVolume(0);
  const unsigned id = audio.playEffect("tap.mp3");
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(audio.isEffectActive(id));
}

TEST(RecordingAudio, PauseAndResumeAllEffects) {
  RecordingAudio audio;
  audio.pauseAllEffects();
  EXPECT_TRUE(audio.areEffectsPaused());
  audio.resumeAllEffects();
  EXPECT_FALSE(audio.areEffectsPaused());
}

TEST(RecordingAudio, ANewTrackReplacesTheCurrentOne) {
  RecordingAudio audio;
  audio.playBackgroundMusic("menu.mp3");
  audio.pauseBackgroundMusic();
  // Started while the old track is paused: the pause belongs to that track and must not carry over
  // to the new one.
  audio.playBackgroundMusic("level_3_bg.mp3");
  EXPECT_EQ(audio.currentMusic(), "level_3_bg.mp3");
  EXPECT_FALSE(audio.isMusicPaused());
}

TEST(RecordingAudio, ResumeAfterAStopPlaysNothing) {
  RecordingAudio audio;
  audio.playBackgroundMusic("bg_all.mp3");
  audio.pauseBackgroundMusic();
  // The stop clears both the track and its pause flag, so the resume finds nothing held back.
  audio.stopBackgroundMusic();
  audio.resumeBackgroundMusic();
  EXPECT_EQ(audio.currentMusic(), "");
  EXPECT_FALSE(audio.isMusicPaused());
}

TEST(RecordingAudio, PauseThenResumeKeepsTheTrack) {
  RecordingAudio audio;
  audio.playBackgroundMusic("bg_all.mp3");
  audio.pauseBackgroundMusic();
  EXPECT_TRUE(audio.isMusicPaused());
  audio.resumeBackgroundMusic();
  EXPECT_EQ(audio.currentMusic(), "bg_all.mp3");
  EXPECT_FALSE(audio.isMusicPaused());
}

struct VolumeCase {
  float asked;
  float kept;
};

class RecordingAudioVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(RecordingAudioVolume, IsClampedToTheUnitRange) {
  RecordingAudio audio;
  audio.setEffectsVolume(GetParam().asked);
  audio.setBackgroundMusicVolume(GetParam().asked);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), GetParam().kept);
  EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), GetParam().kept);
}

// Values outside 0 to 1 go to the nearer end: -0.5 becomes 0 and 4 becomes 1. NaN fails every
// ordered comparison, so a plain clamp could let it through; it has to end as 0.
INSTANTIATE_TEST_SUITE_P(Volumes, RecordingAudioVolume,
                         ::testing::Values(VolumeCase{0, 0}, VolumeCase{0.3f, 0.3f}, VolumeCase{1, 1},
                                           VolumeCase{-0.5f, 0}, VolumeCase{4, 1},
                                           VolumeCase{std::nanf(""), 0}));

// Counts destructions through a pointer to the test's own variable, which can still be read after
// the object is gone.
class CountingAudio : public RecordingAudio {
 public:
  explicit CountingAudio(int* destroyed) : destroyed_(destroyed) {}
  ~CountingAudio() override { ++*destroyed_; }

 private:
  int* destroyed_;
};

TEST(AudioInstall, SharedIsTheInstalledBackEndAndNullRestoresRecording) {
  int destroyed = 0;
  auto custom = std::make_unique<CountingAudio>(&destroyed);
  // Kept for comparing addresses only; the slot owns the object, and the pointer dangles after the
  // next install.
  Audio* raw = custom.get();
  Audio::install(std::move(custom));
  EXPECT_EQ(&Audio::shared(), raw);
  Audio::install(nullptr);
  EXPECT_EQ(destroyed, 1);
  // The cast alone would also accept the counting class; together with the count of 1 it shows
  // that a different recorder has taken over.
  EXPECT_NE(dynamic_cast<RecordingAudio*>(&Audio::shared()), nullptr);
}

}  // namespace
}  // namespace engine
