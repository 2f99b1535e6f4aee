/*
 * Queues touch events for bots: a tap queues its down and up together, while a BotFinger remembers
 * whether it is down and where.
 */
#include "game/framework/BotTouch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace quillop {

namespace {

engine::TouchDispatcher& touches() { return engine::Director::shared().touchDispatcher(); }

}  // namespace

void tapLikeAFinger(const engine::Sprite& button, int finger) {
  tapLikeAFingerAt(button.convertToWorldSpace({button.getContentSize().width / 2, button.getContentSize().height / 2}),
                   finger);
}

void tapLikeAFingerAt(engine::Vec2 point, int finger) {
  touches().queue(engine::TouchPhase::Began, {{finger, point}});
  touches().queue(engine::TouchPhase::Ended, {{finger, point}});
}

void BotFinger::moveTo(engine::Vec2 point) {
  // A touch has to begin before it can move, so the first call after a lift sends Began.
  touches().queue(down ? engine::TouchPhase::Moved : engine::TouchPhase::Began, {{id, point}});
  down = true;
  at = point;
}

void BotFinger::lift() {
  // No Ended goes out without a Began before it.
  if (!down) return;
  touches().queue(engine::TouchPhase::Ended, {{id, at}});
  down = false;
}

}  // namespace quillop
