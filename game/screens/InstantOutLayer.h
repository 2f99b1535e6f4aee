// After an instant loss in stage play: the level's own explanation of the
// mistake or the timeout, with retry, skip for a key and the list.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class InstantOutLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene(int type);
  explicit InstantOutLayer(int type);

  void onEnter() override;

  void retryMenuClicked(engine::MenuItem* sender);
  void skipMenuClicked(engine::MenuItem* sender);
  void backMenuClicked(engine::MenuItem* sender);

  // 0 a mistake, anything else the time ran out.
  int instantOutType = 0;
  // Children of this layer, not owned; moved and hidden on entering.
  engine::MenuItem* retryButton = nullptr;
  engine::MenuItem* skipButton = nullptr;
};

}  // namespace quillop
