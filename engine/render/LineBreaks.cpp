#include "engine/render/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

bool isHangul(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||  // jamo
         (cp >= 0x3130 && cp <= 0x318F) ||  // compatibility jamo
         (cp >= 0xA960 && cp <= 0xA97F) ||  // jamo extended
         (cp >= 0xAC00 && cp <= 0xD7FF);    // syllables and jamo extended
}

// Chinese and Japanese characters: ideographs, kana, their punctuation and
// the full-width forms. Each one is a place to break.
bool breaksBetweenCharacters(char32_t cp) {
  if (isHangul(cp)) return false;
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
         (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
         (cp >= 0xFE30 && cp <= 0xFE4F) ||  // compatibility forms
         (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
         (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Never at the start of a line: closing brackets and quotes, stops and
// commas, the long-vowel mark, iteration marks and small kana.
bool closes(char32_t cp) {
  return std::u32string_view(U")]}!,.:;?%'\u201D\u2019\u2026\u2025"
                             U"、。，．！？：；）］｝〕〉》」』】〙〗〟"
                             U"ー・～々ゝゞヽヾ"
                             U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
                             U"％")
             .find(cp) != std::u32string_view::npos;
}

// Never at the end of a line: opening brackets and quotes.
bool opens(char32_t cp) {
  return std::u32string_view(U"([{\u201C\u2018（［｛〔〈《「『【〘〖〝").find(cp) != std::u32string_view::npos;
}

}  // namespace

bool isBreakSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isBreakSpace(before) || isBreakSpace(after)) return true;
  if (closes(after) || opens(before)) return false;
  return breaksBetweenCharacters(before) || breaksBetweenCharacters(after);
}

}  // namespace engine
