// The standings after a round: each player's place and total points, the
// rows moving from the order before the round to the order after it. After
// the last round (or an early end) it leads to the podium.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class PartyStandingsLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene();
  PartyStandingsLayer();

  engine::MenuItem* nextButton() const { return next_; }

 private:
  engine::MenuItem* next_ = nullptr;
};

}  // namespace quillop
