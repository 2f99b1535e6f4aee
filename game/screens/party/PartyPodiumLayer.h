// The end of a party: the best three on the podium, the winner crowned and
// named, confetti and a cheer; then the same players again, or home.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace quillop {

class PartyPodiumLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene();
  PartyPodiumLayer();
  void onEnter() override;


 private:
  void dropConfetti();

  engine::Node* confetti_ = nullptr;
};

}  // namespace quillop
