// A finished round of a party: every player's result with its grade seal
// and the points their place gave, the rows sliding from seat order into
// the round's order.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class PartyTallyLayer : public engine::Layer {
 public:
  // `round` is 0-based and finished.
  static engine::RefPtr<engine::Scene> scene(int round);
  explicit PartyTallyLayer(int round);

  engine::MenuItem* nextButton() const { return next_; }

 private:
  engine::MenuItem* next_ = nullptr;
};

}  // namespace quillop
