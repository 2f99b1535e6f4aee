#include "game/framework/PlayField.h"

#include "game/framework/VisibleArea.h"

namespace quillop {

namespace {
constexpr float kFieldWidth = 640;
constexpr float kFieldHeight = 1136;
constexpr float kCentreX = kFieldWidth / 2;
}  // namespace

engine::RefPtr<PlayField> PlayField::create() { return engine::makeRef<PlayField>(); }

PlayField::PlayField() {
  setContentSize({kFieldWidth, kFieldHeight});
  setScale(playfield::scale());
  setPosition(playfield::toScreen({0, 0}));
}

namespace playfield {

float scale() { return visible::fitScale(kFieldWidth); }

engine::Vec2 toScreen(engine::Vec2 fieldPoint) {
  const float s = scale();
  return {kCentreX + s * (fieldPoint.x - kCentreX), visible::safeBottom() + s * (fieldPoint.y - visible::bottom())};
}

float topOnScreen() { return visible::bottom() + (visible::top() - visible::safeBottom()) / scale(); }

void place(engine::Node& item, engine::Vec2 fieldPoint) {
  item.setPosition(toScreen(fieldPoint));
  item.setScale(scale());
}

}  // namespace playfield
}  // namespace quillop
