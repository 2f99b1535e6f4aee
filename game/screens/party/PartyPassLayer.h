// Between two turns: the screen in the next player's colour, with their face
// and "pass the phone to NAME"; the player taps anywhere when ready, and
// their turn starts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class PartyPassLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene();
  PartyPassLayer();
  void onEnter() override;

  engine::MenuItem* readyArea() const { return ready_; }

 private:
  engine::MenuItem* ready_ = nullptr;
};

}  // namespace quillop
