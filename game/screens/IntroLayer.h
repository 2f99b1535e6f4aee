// The home screen: the coin balance, play, store, share and the sound
// switch, and a party's way back in while one is saved. The first launch
// grants the starting balance and says welcome.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace quillop {

class IntroLayer : public engine::Layer {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<IntroLayer>(); }
  IntroLayer();
  void onEnter() override;

  void startItemClicked(engine::MenuItem* sender);
  void purchaseItemClicked(engine::MenuItem* sender);
  void shareItemClicked(engine::MenuItem* sender);
  void soundMenuClicked(engine::MenuItem* sender);

  // The background for a visible height: tall phones, ordinary phones, tablets.
  static const char* backgroundForHeight(float visibleHeight);

 private:
  void grantFirstLaunch();
  void applySoundSwitch();

  engine::MenuItem* soundItem = nullptr;
  engine::MenuItem* muteItem = nullptr;
  engine::MenuItem* storeItem = nullptr;
  engine::LabelTTF* coinLabel = nullptr;
};

}  // namespace quillop
