#include "game/framework/TallyHandOver.h"

#include "engine/scene/Director.h"
#include "game/core/SceneRegistry.h"

namespace quillop {

void showTally(const std::string& result) {
  if (auto tally = makeScene("CalcScoreLayer", result)) engine::Director::shared().replaceScene(tally);
}

}  // namespace quillop
