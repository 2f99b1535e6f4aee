#include "game/framework/BotTouch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace quillop {

void tapLikeAFinger(const engine::Sprite& button, int finger) {
  tapLikeAFingerAt(button.convertToWorldSpace({button.getContentSize().width / 2, button.getContentSize().height / 2}),
                   finger);
}

void tapLikeAFingerAt(engine::Vec2 point, int finger) {
  auto& touches = engine::Director::shared().touchDispatcher();
  touches.queue(engine::TouchPhase::Began, {{finger, point}});
  touches.queue(engine::TouchPhase::Ended, {{finger, point}});
}

}  // namespace quillop
