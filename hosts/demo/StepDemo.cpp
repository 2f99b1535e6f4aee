// A short scene run on the fixed step: a few sprites move, turn and count,
// a finger taps a menu item, and the program prints what happened.
#include <cstdio>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StepDriver.h"

using namespace engine;

namespace {

// Runs a small scene without a window and prints its progress. main puts a DemoLayer in a scene,
// hands it to the Director and moves time on through StepDriver: one second, a tap on the button,
// then two seconds more. The layer's actions, its timer and the button's callback run within those
// steps, and the step numbers printed are the Director's own count.
class DemoLayer : public Layer {
 public:
  DemoLayer() {
    auto pixel = Texture::createWithPixels(1, 1, {255, 210, 63, 255}, false);
    for (int i = 0; i < 3; ++i) {
      auto star = Sprite::createWithTexture(pixel);
      // The texture is a single pixel, so the scale is the size: 40 units for a star, 100 for the
      // button.
      star->setScale(40);
      star->setPosition(120.0f + 200.0f * static_cast<float>(i), 300);
      star->runAction(RepeatForever::create(RotateBy::create(1, 90)));
      // Runs alongside the turning: one eased rise from y 300 to 800, over after 1.5 s, while the
      // turn goes on without end.
      star->runAction(EaseInOut::create(MoveBy::create(1.5f, {0, 500}), 3));
      addChild(star);
    }
    auto button = MenuItemSprite::create(Sprite::createWithTexture(pixel), nullptr, [this](MenuItem*) {
      std::printf("  step %llu: the button was tapped\n",
                  static_cast<unsigned long long>(Director::shared().getStepCount()));
    });
    button->setScale(100);
    button->setPosition(320, 100);
    addChild(Menu::create({button}), 10);
    schedule(&DemoLayer::tick, 0.5f, 4);
  }

  void tick(float) {
    // The stars are added before the menu, which also has the higher z of 10, so the front child
    // is the first star.
    const Node* first = getChildren().front();
    std::printf("  step %llu: first star at (%.1f, %.1f), turned %.1f degrees\n",
                static_cast<unsigned long long>(Director::shared().getStepCount()), first->getPositionX(),
                first->getPositionY(), first->getRotation());
  }
};

}  // namespace

int main() {
  std::printf("Quillop engine demo: 3 s on the fixed 1/60 s step, no window yet\n");
  auto scene = Scene::create();
  scene->addChild(makeRef<DemoLayer>());
  Director::shared().runWithScene(scene);
  StepDriver driver;
  driver.wait(1.0f);
  // This is the button's centre as set in DemoLayer, so the two positions have to change together.
  driver.tap({320, 100});
  driver.wait(2.0f);
  std::printf("ran %llu steps; the scene now holds:\n%s",
              static_cast<unsigned long long>(Director::shared().getStepCount()),
              StepDriver::dumpTree(Director::shared().getRunningScene()).c_str());
  // Comes last because the step count and the running scene are still read from the Director for
  // the printout above.
  Director::shared().reset();
  return 0;
}
