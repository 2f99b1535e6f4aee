/*
 * Adds three sprites to the parent and hands back plain pointers to them. Hiding only makes them
 * invisible, so they remain children of the parent, and the hint is usable only while they exist.
 */
#include "game/framework/SlideHint.h"

#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

namespace {

constexpr float kArrowHeight = 100;
constexpr float kHandHeight = 20;
constexpr float kLegSeconds = 0.5f;
constexpr unsigned kSwings = 100;

}  // namespace

// Needs a hint filled by addSlideHint, since a default one holds null pointers.
void SlideHint::hide() const {
  hintHand->setVisible(false);
  leftArrow->setVisible(false);
  rightArrow->setVisible(false);
}

SlideHint addSlideHint(engine::Node& parent) {
  const float arrowY = visible::bottom() + kArrowHeight;
  const float handY = visible::bottom() + kHandHeight;
  SlideHint hint;
  hint.leftArrow = addSprite(parent, {.file = "level_19_arrow.png", .position = {160, arrowY}, .z = 199});
  hint.rightArrow = addSprite(parent, {.file = "level_19_arrow.png", .position = {480, arrowY}, .z = 199});
  hint.rightArrow->setFlipX(true);
  hint.hintHand = addSprite(parent, {.file = "level_19_hand.png", .position = {320, handY}, .z = 201, .scale = 2.0f});
  // The shrink runs once, before the repeats. A swing is four legs of 0.5 s, so 100 swings take
  // 200 s. Each ends at x 320, where the next begins, so the hand never jumps between swings.
  hint.hintHand->runAction(engine::Sequence::create({
      engine::ScaleTo::create(0.3f, 1.0f),
      engine::Repeat::create(engine::Sequence::create({
                                 engine::MoveTo::create(kLegSeconds, {520, handY}),
                                 engine::MoveTo::create(kLegSeconds, {320, handY}),
                                 engine::MoveTo::create(kLegSeconds, {120, handY}),
                                 engine::MoveTo::create(kLegSeconds, {320, handY}),
                             }),
                             kSwings),
  }));
  return hint;
}

}  // namespace quillop
