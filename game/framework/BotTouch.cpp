#include "game/framework/BotTouch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace quillop {

void tapLikeAFinger(const engine::Sprite& button, int finger) {
  const engine::Vec2 centre =
      button.convertToWorldSpace({button.getContentSize().width / 2, button.getContentSize().height / 2});
  auto& touches = engine::Director::shared().touchDispatcher();
  touches.queue(engine::TouchPhase::Began, {{finger, centre}});
  touches.queue(engine::TouchPhase::Ended, {{finger, centre}});
}

}  // namespace quillop
