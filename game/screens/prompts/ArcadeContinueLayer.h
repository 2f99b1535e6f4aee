// After the fourth failure of an arcade run: continue it for 10 coins, or end
// it on the game-over screen.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class ArcadeContinueLayer : public engine::Layer {
 public:
  static engine::RefPtr<ArcadeContinueLayer> create() { return engine::makeRef<ArcadeContinueLayer>(); }
  ArcadeContinueLayer();
  void onEnter() override;
  void noItemClicked(engine::MenuItem* sender);
  void yesItemClicked(engine::MenuItem* sender);
};

}  // namespace quillop
