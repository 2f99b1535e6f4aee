// A screen that is not built yet: its background only, so the flow between
// screens can already be walked. Each real screen replaces its stand-in.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace quillop {

class StandInScreen : public engine::Layer {
 protected:
  explicit StandInScreen(const std::string& background) {
    auto bg = engine::Sprite::create(background);
    bg->setPosition(320, 568);
    addChild(bg);
  }
};

}  // namespace quillop
