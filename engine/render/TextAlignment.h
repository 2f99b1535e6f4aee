// Where lines sit in a label's box.
#pragma once

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The left (or top) offset of a span of `used` inside `available`.
inline float alignedOffset(float available, float used, TextHAlignment a) {
  return a == TextHAlignment::Left ? 0 : a == TextHAlignment::Center ? (available - used) / 2 : available - used;
}
inline float alignedOffset(float available, float used, TextVAlignment a) {
  return a == TextVAlignment::Top ? 0 : a == TextVAlignment::Center ? (available - used) / 2 : available - used;
}

}  // namespace engine
