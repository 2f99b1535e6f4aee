/*
 * Maps field coordinates to the screen by scaling about the bottom centre, and gives the field
 * node the position that makes its children land on the same points.
 */
#include "game/framework/PlayField.h"

#include "game/framework/VisibleArea.h"

namespace quillop {

namespace {
constexpr float kFieldWidth = 640;
constexpr float kFieldHeight = 1136;
constexpr float kCentreX = kFieldWidth / 2;
}  // namespace

engine::RefPtr<PlayField> PlayField::create(float scale) { return engine::makeRef<PlayField>(scale); }

PlayField::PlayField(float scale) {
  setContentSize({kFieldWidth, kFieldHeight});
  setScale(scale);
  setPosition(toScreen({0, 0}, scale));
}

engine::Vec2 PlayField::toScreen(engine::Vec2 fieldPoint, float scale) {
  // At scale 0.75, x 0 shows at 80 and x 640 at 560, while 320 stays put.
  return {kCentreX + scale * (fieldPoint.x - kCentreX), visible::safeBottom() + scale * (fieldPoint.y - visible::bottom())};
}

// Solves toScreen for the field y that shows at 1136: with both bottoms at 0 and scale 0.8, 1420.
float PlayField::topOfStage() const { return visible::bottom() + (kFieldHeight - visible::safeBottom()) / getScale(); }

float PlayField::topOfScreen() const { return visible::bottom() + (visible::top() - visible::safeBottom()) / getScale(); }

void PlayField::place(engine::Node& item, engine::Vec2 fieldPoint, float scale) {
  item.setPosition(toScreen(fieldPoint, scale));
  item.setScale(scale);
}

namespace playfield {

float widthScale() { return visible::fitScale(kFieldWidth); }

}  // namespace playfield
}  // namespace quillop
