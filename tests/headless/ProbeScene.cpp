/*
 * Fills a layer with a fixed set of captions and one button, then turns on touch and tilt input so
 * that the layer's handlers can log what arrives. Each finger event is stamped with the director's
 * step count, which lets a test check when it came as well as where.
 */
#include "tests/headless/ProbeScene.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace headless::testing {

ProbeLayer::ProbeLayer() {
  addChild(engine::makeRef<TestCaption>("Shown"));
  addChild(engine::makeRef<TestCaption>("Two words"));
  addChild(engine::makeRef<TestCaption>(""));
  auto hidden = engine::makeRef<TestCaption>("Hidden");
  hidden->setVisible(false);
  addChild(hidden);
  auto hiddenParent = engine::Node::create();
  hiddenParent->setVisible(false);
  hiddenParent->addChild(engine::makeRef<TestCaption>("Under hidden"));
  addChild(hiddenParent);

  // A single white pixel scaled by 50 gives a 50 x 50 button without loading an image file.
  auto pixel = engine::Texture::createWithPixels(1, 1, {255, 255, 255, 255}, false);
  auto button = engine::MenuItemSprite::create(engine::Sprite::createWithTexture(pixel), nullptr,
                                               [](engine::MenuItem*) { engine::Audio::shared().playEffect("button.mp3"); });
  button->setScale(50);
  button->setPosition(100, 100);
  addChild(engine::Menu::create({button}));

  setTouchEnabled(true);
  setAccelerometerEnabled(true);
}

// Only the first finger's place is kept, so the set must not be empty.
void ProbeLayer::record(char phase, const engine::TouchSet& touches) {
  fingers.push_back({phase, touches.size(), touches.front()->getLocation(), engine::Director::shared().getStepCount()});
}

}  // namespace headless::testing
