/*
 * Builds a one-layer scene with a caption above a square button. A tap on the button runs the
 * layer's callback, which raises the count, plays a sound and rewrites the caption.
 */
#include "hosts/headless/demo/DemoScene.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/demo/DemoCaption.h"

namespace headless {
namespace {

class DemoLayer : public engine::Layer {
 public:
  DemoLayer() {
    auto caption = engine::makeRef<DemoCaption>("Tap the square");
    caption->setPosition(320, 800);
    // A plain pointer is enough, as the caption stays among the layer's children.
    caption_ = caption.get();
    addChild(caption);

    // A single coloured pixel, scaled by 200 below, makes the square without an image file.
    auto pixel = engine::Texture::createWithPixels(1, 1, {255, 210, 63, 255}, false);
    auto button = engine::MenuItemSprite::create(engine::Sprite::createWithTexture(pixel), nullptr,
                                                 [this](engine::MenuItem*) { tapped(); });
    button->setScale(200);
    button->setPosition(320, 568);
    addChild(engine::Menu::create({button}));
  }

 private:
  void tapped() {
    ++taps_;
    engine::Audio::shared().playEffect("click.mp3");
    caption_->setString(taps_ == 1 ? "Tapped once" : engine::format("Tapped %d times", taps_));
  }

  DemoCaption* caption_ = nullptr;
  int taps_ = 0;
};

}  // namespace

engine::RefPtr<engine::Scene> createDemoScene() {
  auto scene = engine::Scene::create();
  scene->addChild(engine::makeRef<DemoLayer>());
  return scene;
}

}  // namespace headless
