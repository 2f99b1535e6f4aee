// The rating a quick answer earns, shown as a word over a circle with its
// announcer line: the word and the circle show together for 0.4 s.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

enum class Rating { Okay, Good, Great, Perfect, Bad };

// The best rating a value reaches when lower is better: at most `perfect`,
// then at most `great`, then at most `good`; anything above is okay.
struct RatingLimits {
  int perfect;
  int great;
  int good;
};
Rating ratingFor(int value, RatingLimits limits);
// "okay", "good", "great", "perfect", "bad": the stem of the picture and the sound.
const char* ratingName(Rating rating);

struct RatingMarksDef {
  // Design points, in the parent's space; by default 500 above the visible bottom.
  engine::Vec2 position{320, visible::bottom() + 500};
  float scale = 0.8f;
  bool withCircle = true;
  bool withBad = false;
  int circleZ = 49;
  int wordZ = 50;
};

class RatingMarks {
 public:
  static constexpr float kShowSeconds = 0.4f;

  // Adds the hidden circle and words to `parent`, circle first, then okay,
  // good, great, perfect (and bad).
  void build(engine::Node& parent, const RatingMarksDef& def);
  // The circle and the word show for 0.4 s; the word's sound plays.
  void flash(Rating rating);
  // The word alone for `seconds`, with its sound: a wrong answer's mark
  // shows without the circle.
  void flashWord(Rating rating, float seconds = kShowSeconds);
  // The word alone, left up until hideAll; no sound.
  void show(Rating rating);
  void hideAll();

  engine::Sprite* circle() const { return circle_; }
  engine::Sprite* word(Rating rating) const { return words_[static_cast<size_t>(rating)]; }

 private:
  engine::Sprite* circle_ = nullptr;
  std::array<engine::Sprite*, 5> words_{};
};

}  // namespace quillop
