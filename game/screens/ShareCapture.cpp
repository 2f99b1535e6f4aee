#include "game/screens/ShareCapture.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"
#include "game/bridges/ShareSDKHelp.h"
#include "game/core/Common.h"

namespace quillop {

void shareScreen(engine::Layer& screen) {
  const engine::Director& director = engine::Director::shared();
  const engine::Size visible = director.getVisibleSize();
  const engine::Vec2 origin = director.getVisibleOrigin();
  auto target = engine::RenderTarget::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
  target->begin();
  // Shift by the whole origin, not only its height: on screens narrower than
  // the design the visible part starts right of x 0 too.
  const engine::Vec2 position = screen.getPosition();
  screen.setPosition(-origin.x, -origin.y);
  target->visit(screen);
  screen.setPosition(position);
  target->end();
  target->saveToFile("share.jpg");
  ShareSDKHelp::create()->showShare(Common::getLocalString("share_brief"),
                                    engine::FileUtils::shared().getWritablePath() + "share.jpg");
}

}  // namespace quillop
