/*
 * Follows sound from note names and recipes to finished samples: notes are added to a buffer,
 * recipes are rendered to one, and the loudness is brought to a set level. Many checks look at the
 * peak in a chosen range of samples, so their numbers follow from the recipe's timing at 44100
 * samples a second. Speech is tested last, along with the echo it adds to a word.
 */
#include "tools/bake/BakeError.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/MusicRecipe.h"
#include "tools/bake/SoundRecipe.h"
#include "tools/bake/Speech.h"
#include "tools/bake/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Note {
  const char* text;
  double hz;
};

class NoteNames : public ::testing::TestWithParam<Note> {};

TEST_P(NoteNames, GiveEqualTemperedFrequencies) {
  EXPECT_NEAR(bake::noteHz(GetParam().text), GetParam().hz, 0.01) << GetParam().text;
}

// C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.63. A plain number is taken as hertz, and
// text that is no note, such as H4 or C without an octave, gives -1.
INSTANTIATE_TEST_SUITE_P(Notes, NoteNames,
                         ::testing::Values(Note{"A4", 440}, Note{"C4", 261.63}, Note{"C#5", 554.37},
                                           Note{"Bb3", 233.08}, Note{"A0", 27.5}, Note{"1500", 1500},
                                           Note{"H4", -1}, Note{"C", -1}, Note{"C44", -1}, Note{"x", -1}));

// The upper bound is cut to the buffer, and an empty range gives 0. A check for silence therefore
// also passes on a buffer that is too short, so pair it with a check of the length or of a later
// sound.
double peak(const std::vector<float>& s, size_t from, size_t to) {
  double m = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) m = std::max(m, double(std::abs(s[i])));
  return m;
}

TEST(Synth, NoteStartsAndEndsSilentAndHasItsLength) {
  std::vector<float> out;
  bake::Voice v;
  v.envelope.attack = 0.01;
  v.envelope.release = 0.01;
  bake::addNote(out, v, 0.1, 0.2, false);
  EXPECT_EQ(out.size(), static_cast<size_t>(0.3 * bake::kSampleRate));
  EXPECT_EQ(peak(out, 0, 4410), 0.0);
  EXPECT_LT(std::abs(out[4410]), 0.01);
  EXPECT_LT(std::abs(out.back()), 0.01);
  // The note starts at sample 4410 and its attack takes 441 more, so this range lies past the
  // attack and before the release, at full strength.
  EXPECT_GT(peak(out, 6000, 12000), 0.5);
}

TEST(Synth, WrappedNoteContinuesAtTheStart) {
  std::vector<float> loop(bake::kSampleRate / 2, 0.0f);
  bake::Voice v;
  // With wrapping on, the buffer's length is the loop's length, so it must be sized beforehand and
  // may not grow.
  bake::addNote(loop, v, 0.4, 0.2, true);
  EXPECT_EQ(loop.size(), static_cast<size_t>(bake::kSampleRate / 2));
  EXPECT_GT(peak(loop, 0, 2000), 0.5);  // the last 0.1 s landed at the start
}

TEST(SoundRecipe, LayersMixAndTheResultReachesTheHouseLevel) {
  auto r = bake::parseSoundRecipe(
      "tone square at 0 dur 0.05 freq 1500 -> 900\n"
      "notes triangle at 0.1 step 0.1 len 0.08 C5 . E5 vol 0.5\n",
      "t");
  ASSERT_EQ(r.layers.size(), 2u);
  EXPECT_EQ(r.layers[1].notesHz.size(), 3u);
  // The dot is a rest, kept as 0 Hz so that the notes after it hold their place.
  EXPECT_EQ(r.layers[1].notesHz[1], 0);
  auto s = bake::renderSound(r);
  // The third step starts at 0.1 + 2 * 0.1 = 0.3 s and lasts 0.08 s, which ends the sound at 0.38
  // s.
  EXPECT_NEAR(double(s.size()) / bake::kSampleRate, 0.38, 0.001);
  EXPECT_NEAR(bake::loudestWindowLufs(s), -16, 0.5);
  EXPECT_LE(peak(s, 0, s.size()), 1.0);
}

class BrokenSoundRecipe : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenSoundRecipe, IsRejectedWithAnError) {
  EXPECT_THROW(bake::parseSoundRecipe(GetParam(), "t"), bake::BakeError);
}

// The cases are an empty recipe, unknown words, unreadable values, a notes line without notes and
// a key without its value.
INSTANTIATE_TEST_SUITE_P(Recipes, BrokenSoundRecipe,
                         ::testing::Values("", "tone buzz at 0", "tone square freq Q4", "tone square at x",
                                           "notes square step 0.1", "notes square H5", "hum 3",
                                           "tone square dur"));

TEST(Loudness, FullScaleSineAt1kHzReadsAsMinus3Lufs) {
  std::vector<float> s;
  bake::Voice v;
  v.wave = bake::Wave::Sine;
  v.startHz = v.endHz = 997;
  // Without fades the sine holds full scale throughout. Its mean square is 0.5, and 10 *
  // log10(0.5) is -3.01.
  v.envelope.attack = v.envelope.release = 0;
  bake::addNote(s, v, 0, 1.0, false);
  EXPECT_NEAR(bake::loudestWindowLufs(s), -3.01, 0.1);
}

TEST(Loudness, LoudPeaksAreLimitedBelowFullScale) {
  std::vector<float> s(bake::kSampleRate, 0.01f);
  // One spike over a quiet floor: the gain needed to reach -6 would push it far past 1.0 unless it
  // is limited.
  s[1000] = 1.0f;
  bake::normaliseLoudness(s, -6);
  EXPECT_LT(peak(s, 0, s.size()), 1.0);
  EXPECT_GT(peak(s, 0, s.size()), 0.9);
}

TEST(MusicRecipe, LoopIsExactlyItsBarsAndDrumTailsWrapToTheStart) {
  auto r = bake::parseMusicRecipe(
      "tempo 240\nbars 2\nbeats 4\n"
      "voice kick kick vol 1\n"
      "kick | . . . . . . . x |\n",
      "t");
  auto s = bake::renderMusic(r);
  EXPECT_EQ(s.size(), static_cast<size_t>(2 * bake::kSampleRate));  // 2 bars of 1 s
  // Only the last eighth of each bar strikes; the second one's 0.22 s kick
  // runs past the end and must sound in the first 0.1 s.
  EXPECT_GT(peak(s, 0, 4000), 0.05);
  // The wrapped tail ends near sample 4200 and the first strike comes at 0.875 s, sample 38587, so
  // the range between them must be silent.
  EXPECT_LT(peak(s, 10000, 38000), 1e-6);
}

TEST(MusicRecipe, PatternsRepeatToFillTheBars) {
  // The two-bar pattern plays twice: bars 1 and 3 hold C4, bars 2 and 4 are rests. At tempo 120 a
  // bar of four beats lasts 2 s.
  auto r = bake::parseMusicRecipe("tempo 120\nbars 4\nvoice a sine\na | C4 | . |\n", "t");
  auto s = bake::renderMusic(r);
  size_t bar = 2 * bake::kSampleRate;
  EXPECT_GT(peak(s, 0, bar), 0.1);
  EXPECT_LT(peak(s, bar + 100, 2 * bar - 100), 1e-6);
  EXPECT_GT(peak(s, 2 * bar, 3 * bar), 0.1);
}

TEST(Speech, SpeedingUpShortensTheWord) {
  auto normal = bake::speak("ready", "en", 60, 175, 1.0, 1.0);
  auto cartoon = bake::speak("ready", "en", 60, 175, 1.5, 1.0);
  ASSERT_GT(normal.size(), static_cast<size_t>(bake::kSampleRate / 10));
  EXPECT_GT(peak(normal, 0, normal.size()), 0.05);
  const double echo = bake::kAnnouncerEchoSeconds * bake::kSampleRate;
  // The echo is equally long at either speed, so it is taken off both lengths before they are
  // compared.
  EXPECT_NEAR((double(cartoon.size()) - echo) / (double(normal.size()) - echo), 1 / 1.5, 0.02);
}

// English comes from Festival, other languages from eSpeak NG; either way the
// word is heard from its first milliseconds, the voice's lead-in dropped.
TEST(Speech, EveryLanguageSpeaksAtOnce) {
  for (const char* voice : {"en", "ko", "cmn", "ja"}) {
    auto word = bake::speak(std::string(voice) == "en" ? "go" : "\xEC\x95\x84", voice, 60, 175, 1.2, 1.0);
    ASSERT_GT(word.size(), static_cast<size_t>(bake::kSampleRate / 20)) << voice;
    EXPECT_GT(peak(word, 0, static_cast<size_t>(0.01 * bake::kSampleRate)), 0.003) << voice;
  }
  EXPECT_THROW(bake::speak("go", "no-such-voice", 60, 175, 1.0, 1.0), bake::BakeError);
}

// The announcer's voice is brighter and a little longer, its peaks held at 0.9.
TEST(Speech, TheAnnouncerIsBrighterAndEchoes) {
  const size_t n = bake::kSampleRate / 2;
  std::vector<float> voice(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / bake::kSampleRate;
    voice[i] = static_cast<float>(0.3 * std::sin(2 * M_PI * 200 * t) + 0.03 * std::sin(2 * M_PI * 4000 * t));
  }
  // The share of the 4 kHz part: the mean of the sample-to-sample steps over the mean level.
  const auto brightness = [](const std::vector<float>& s, size_t from, size_t to) {
    // Dividing by the level makes the measure independent of volume; otherwise the raised peaks
    // would pass for brightness.
    double steps = 0, level = 0;
    for (size_t i = from + 1; i < to; ++i) {
      steps += std::abs(s[i] - s[i - 1]);
      level += std::abs(s[i]);
    }
    return steps / level;
  };
  const double before = brightness(voice, 0, n);
  auto dressed = voice;
  bake::dressAsAnnouncer(dressed);
  EXPECT_EQ(dressed.size(), n + static_cast<size_t>(bake::kAnnouncerEchoSeconds * bake::kSampleRate));
  EXPECT_NEAR(peak(dressed, 0, dressed.size()), 0.9, 0.01);
  EXPECT_GT(brightness(dressed, n / 4, n), before * 1.2);
}

class BrokenMusicRecipe : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenMusicRecipe, IsRejectedWithAnError) {
  EXPECT_THROW(bake::parseMusicRecipe(GetParam(), "t"), bake::BakeError);
}

// "a | C4 |" fails because no voice a was declared, and "a C4" because its notes do not stand
// between bars.
INSTANTIATE_TEST_SUITE_P(Recipes, BrokenMusicRecipe,
                         ::testing::Values("tempo 500", "voice a organ", "a | C4 |",
                                           "voice a sine\na | C4 Q4 |", "voice a sine\na C4",
                                           "voice a sine vol", "tempo"));

}  // namespace
