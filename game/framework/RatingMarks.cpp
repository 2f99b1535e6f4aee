/*
 * Sorts a value into a rating and shows that rating as a word picture with its sound. build adds
 * hidden sprites to the parent and keeps plain pointers to them, so the marks must not be used
 * once the parent has let them go. The flash methods reveal and hide by actions on the sprites;
 * show and hideAll switch visibility directly.
 */
#include "game/framework/RatingMarks.h"

#include <string>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "game/framework/SpriteDef.h"

namespace quillop {

namespace {

constexpr Rating kBuildOrder[] = {Rating::Okay, Rating::Good, Rating::Great, Rating::Perfect, Rating::Bad};

void showForAWhile(engine::Sprite* sprite, float seconds = RatingMarks::kShowSeconds) {
  sprite->runAction(
      engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(seconds), engine::Hide::create()}));
}

void playSoundOf(Rating rating) { engine::Audio::shared().playEffect(std::string(ratingName(rating)) + ".mp3"); }

}  // namespace

Rating ratingFor(int value, RatingLimits limits) {
  // The limits must rise from perfect to good, as the first match wins. With 10, 20 and 30, a
  // value of 20 is great and 31 is okay; bad never comes from here.
  if (value <= limits.perfect) return Rating::Perfect;
  if (value <= limits.great) return Rating::Great;
  if (value <= limits.good) return Rating::Good;
  return Rating::Okay;
}

const char* ratingName(Rating rating) {
  switch (rating) {
    case Rating::Okay: return "okay";
    case Rating::Good: return "good";
    case Rating::Great: return "great";
    case Rating::Perfect: return "perfect";
    case Rating::Bad: return "bad";
  }
  return "okay";
}

void RatingMarks::build(engine::Node& parent, const RatingMarksDef& def) {
  const SpriteDef hidden{.position = def.position, .scale = def.scale, .visible = false};
  if (def.withCircle) {
    SpriteDef circle = hidden;
    circle.file = "circle.png";
    circle.z = def.circleZ;
    circle_ = addSprite(parent, circle);
  }
  for (Rating rating : kBuildOrder) {
    if (rating == Rating::Bad && !def.withBad) continue;
    SpriteDef word = hidden;
    word.file = std::string(ratingName(rating)) + ".png";
    word.z = def.wordZ;
    // Indexed by the enum's value, not by build order. Without withBad the slot for bad stays
    // null, and flashing bad then plays only its sound.
    words_[static_cast<size_t>(rating)] = addSprite(parent, word);
  }
}

void RatingMarks::flash(Rating rating) {
  if (circle_ != nullptr) showForAWhile(circle_);
  if (engine::Sprite* shown = word(rating)) showForAWhile(shown);
  playSoundOf(rating);
}

void RatingMarks::flashWord(Rating rating, float seconds) {
  if (engine::Sprite* shown = word(rating)) showForAWhile(shown, seconds);
  playSoundOf(rating);
}

void RatingMarks::show(Rating rating) {
  if (engine::Sprite* shown = word(rating)) shown->setVisible(true);
}

// Leaves the circle alone, since show never raises it.
void RatingMarks::hideAll() {
  for (engine::Sprite* each : words_) {
    if (each != nullptr) each->setVisible(false);
  }
}

}  // namespace quillop
