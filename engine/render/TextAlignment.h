// Where lines sit in a label's box.
#pragma once

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The left (or top) offset of a span of `used` inside `available`.
inline float alignedOffset(float available, float used, int alignment) {
  return alignment == 0 ? 0 : alignment == 1 ? (available - used) / 2 : available - used;
}

}  // namespace engine
