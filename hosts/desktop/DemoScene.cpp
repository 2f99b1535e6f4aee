/*
 * Builds a scene whose sprite pictures are computed as pixel arrays instead of loaded.
 * makeDemoScene wraps one DemoLayer, whose constructor places the nodes and switches on touches,
 * the accelerometer and updates. From then on update moves the orbiters and the ball from elapsed
 * time and the last stored tilt, while touches add short-lived rings.
 */
#include "hosts/desktop/DemoScene.h"

#include <cmath>
#include <vector>

#include "engine/action/FadeOut.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace desktop {
namespace {

// A vertical gradient, one pixel wide: stretched, it fills the backdrop.
RefPtr<Texture> gradient(Color3B top, Color3B bottom, int rows) {
  std::vector<uint8_t> px;
  for (int y = 0; y < rows; ++y) {
    // rows must be at least 2, because t divides by rows - 1; the first row is then exactly top
    // and the last exactly bottom.
    const float t = static_cast<float>(y) / static_cast<float>(rows - 1);
    const auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    px.insert(px.end(), {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
  }
  return Texture::createWithPixels(1, rows, std::move(px), true);
}

// A soft-edged disc (premultiplied), optionally hollow.
RefPtr<Texture> disc(int size, Color3B c, float innerFraction) {
  std::vector<uint8_t> px;
  const float r = static_cast<float>(size) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distances run from pixel centres, hence the half. Alpha falls to 0 over the last pixel
      // before the rim, and the hole's edge is softened the same way: size 96 with innerFraction
      // 0.75 has r = 48 and a hole of radius 36, which leaves a ring 12 pixels wide.
      const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      float a = std::clamp(r - d, 0.0f, 1.0f);
      if (innerFraction > 0) a *= std::clamp(d - r * innerFraction, 0.0f, 1.0f);
      const auto scaled = [a](uint8_t v) { return static_cast<uint8_t>(std::lround(v * a)); };
      px.insert(px.end(), {scaled(c.r), scaled(c.g), scaled(c.b), static_cast<uint8_t>(std::lround(255 * a))});
    }
  }
  return Texture::createWithPixels(size, size, std::move(px), true);
}

class DemoLayer : public Layer {
 public:
  DemoLayer() {
    const Director& director = Director::shared();
    const Vec2 origin = director.getVisibleOrigin();
    const Size visible = director.getVisibleSize();

    auto backdrop = Sprite::createWithTexture(gradient({46, 64, 128}, {240, 170, 90}, 64));
    backdrop->setAnchorPoint({0, 0});
    backdrop->setScaleX(640);
    // 64 rows times 17.75 gives the design height of 1136.
    backdrop->setScaleY(1136.0f / 64);
    addChild(backdrop, -10);

    // Bands: top and bottom 80 points of the visible area.
    auto band = Texture::createWithPixels(1, 1, {0, 0, 0, 90}, true);
    for (float y : {origin.y, origin.y + visible.height - 80}) {
      auto b = Sprite::createWithTexture(band);
      b->setAnchorPoint({0, 0});
      b->setPosition(origin.x, y);
      b->setScaleX(visible.width);
      b->setScaleY(80);
      addChild(b, -5);
    }

    auto title = LabelTTF::create("Quillop", "AvenirNextCondensed-Heavy", 80);
    title->setPosition(320, origin.y + visible.height - 150);
    addChild(title);
    status_ = LabelTTF::create("", "Arial", 30);
    // Anchored at its left edge, so the text keeps its start while update changes its length.
    status_->setAnchorPoint({0, 0.5f});
    status_->setPosition(origin.x + 30, origin.y + 40);
    addChild(status_);

    const Color3B colours[] = {{255, 210, 63}, {238, 66, 102}, {84, 199, 236}, {120, 220, 120}};
    for (int i = 0; i < 12; ++i) {
      auto s = Sprite::createWithTexture(disc(64, colours[i % 4], 0));
      s->setScale(0.6f + 0.1f * static_cast<float>(i % 5));
      s->runAction(RepeatForever::create(RotateBy::create(2, 180)));
      // The two factors multiply to 1, so the pulse returns to its starting scale instead of
      // growing each round. Each half lasts 0.8, 0.9 or 1.0 seconds, which keeps neighbours out of
      // step.
      s->runAction(RepeatForever::create(
          Sequence::create({ScaleBy::create(0.8f + 0.1f * static_cast<float>(i % 3), 1.4f),
                            ScaleBy::create(0.8f + 0.1f * static_cast<float>(i % 3), 1 / 1.4f)})));
      addChild(s);
      orbiters_.push_back(s);
    }
    ball_ = Sprite::createWithTexture(disc(96, {250, 250, 250}, 0));
    ball_->setPosition(320, origin.y + 200);
    addChild(ball_);
    ring_ = disc(96, {255, 255, 255}, 0.75f);

    setTouchEnabled(true);
    setAccelerometerEnabled(true);
    scheduleUpdate();
  }

  void update(float dt) override {
    elapsed_ += dt;
    for (size_t i = 0; i < orbiters_.size(); ++i) {
      // The orbiters start a twelfth of a turn apart and circle (320, 568), the centre of the 640
      // by 1136 backdrop. The 1.3 below keeps the path from closing after one turn.
      const float angle = elapsed_ * 0.6f + static_cast<float>(i) * 6.2831853f / static_cast<float>(orbiters_.size());
      orbiters_[i]->setPosition(320 + 200 * std::cos(angle), 568 + 260 * std::sin(angle * 1.3f));
      // Swings between 45 and 255, so the cast to uint8_t stays in range.
      orbiters_[i]->setOpacity(static_cast<uint8_t>(150 + 105 * std::sin(elapsed_ * 2 + static_cast<float>(i))));
    }
    const Vec2 origin = Director::shared().getVisibleOrigin();
    const float width = Director::shared().getVisibleSize().width;
    // A tilt of 1 g moves the ball 600 points a second: 0.5 g over 1/60 s is 5 points. The 48 is
    // half the ball's texture size, which keeps it whole inside the visible width.
    ball_->setPositionX(std::clamp(ball_->getPositionX() + static_cast<float>(tiltX_) * 600 * dt, origin.x + 48,
                                   origin.x + width - 48));
    status_->setString(format("tilt %+.2f g   step %llu", tiltX_,
                              static_cast<unsigned long long>(Director::shared().getStepCount())));
  }

  void touchesBegan(const TouchSet& touches) override {
    for (Touch* t : touches) {
      auto ring = Sprite::createWithTexture(ring_);
      ring->setPosition(t->getLocation());
      ring->runAction(ScaleTo::create(0.5f, 2.5f));
      // Removal follows the fade in one sequence, so faded rings don't pile up in the layer.
      ring->runAction(Sequence::create(
          {FadeOut::create(0.5f), CallFunc::create(std::function<void(Node*)>([](Node* n) { n->removeFromParent(); }))}));
      addChild(ring, 5);
    }
  }

  void didAccelerate(const Acceleration& reading) override { tiltX_ = reading.x; }

 private:
  std::vector<RefPtr<Sprite>> orbiters_;
  RefPtr<Sprite> ball_;
  RefPtr<LabelTTF> status_;
  RefPtr<Texture> ring_;
  float elapsed_ = 0;
  double tiltX_ = 0;
};

}  // namespace

RefPtr<Scene> makeDemoScene() {
  auto scene = Scene::create();
  scene->addChild(makeRef<DemoLayer>());
  return scene;
}

}  // namespace desktop
