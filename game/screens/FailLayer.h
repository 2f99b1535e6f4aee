// The fail results: a kid falls, a wall drops on him, then the score against
// the pass mark and the ways on (retry, skip for a key, the list, home). In
// an arcade run the lives left show as hearts instead.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class FailLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene(const std::string& score);
  explicit FailLayer(std::string score);

  void onEnter() override;
  void showDetail();
  void playSound();

  void retryItemClicked(engine::MenuItem* sender);
  void skipItemClicked(engine::MenuItem* sender);
  void backItemClicked(engine::MenuItem* sender);
  void homeItemClicked(engine::MenuItem* sender);

  // The failed game's score text; empty after an instant loss.
  std::string scoreString;
  int failSoundCount = 0;
};

}  // namespace quillop
