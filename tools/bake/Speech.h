// Spoken calls in the best voice Debian ships for their language: Festival's
// HTS voice (cmu_us_slt) for English, eSpeak NG for every other language.
// The words are then resampled to the baker's rate and sped up (rate > 1
// raises the pitch and shortens the word), and dressed as a cheerful
// announcer: brighter, doubled and a little driven, not a screen reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// `voice` is a language: "en" speaks with Festival (which ignores `pitch`
// and `wordsPerMinute`: `rate` sets both), any other eSpeak NG voice name
// with eSpeak NG. Safe to call from several threads.
std::vector<float> speak(const std::string& text, const std::string& voice, int pitch,
                         int wordsPerMinute, double rate, double volume);

// The announcer's dressing on speech at the baker's rate, in place: its
// echoes make it this much longer; its peaks end at 0.9.
inline constexpr double kAnnouncerEchoSeconds = 0.031;
void dressAsAnnouncer(std::vector<float>& speech);

}  // namespace bake
