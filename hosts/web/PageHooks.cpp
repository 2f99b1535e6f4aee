// What the page's checks read off the running game: the class of the
// running screen, the texts on it, the step count (the game's clock) and
// how far a picture is turned; and the running mini-game's bot, for the
// benchmark.
#include <emscripten.h>

#include <cmath>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/framework/LevelLayer.h"
#include "hosts/headless/runner/SceneQueries.h"

namespace {
std::string g_answer;

const engine::Sprite* firstSpriteShowing(const engine::Node& node, const std::string& texture) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
      sprite && sprite->getTexture() && sprite->getTexture()->getSourceName() == texture) {
    return sprite;
  }
  for (const auto& child : node.getChildren()) {
    if (const engine::Sprite* found = firstSpriteShowing(*child, texture)) return found;
  }
  return nullptr;
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quillop_web_scene() {
  g_answer = headless::layerClassName(engine::Director::shared().getRunningScene());
  return g_answer.c_str();
}

// One text a line.
EMSCRIPTEN_KEEPALIVE const char* quillop_web_texts() {
  g_answer.clear();
  for (const std::string& text : headless::visibleTexts(engine::Director::shared().getRunningScene())) {
    g_answer += text + "\n";
  }
  return g_answer.c_str();
}

// Degrees clockwise of the first sprite drawing the picture file; NaN when none does.
EMSCRIPTEN_KEEPALIVE double quillop_web_rotation(const char* texture) {
  const engine::Scene* scene = engine::Director::shared().getRunningScene();
  const engine::Sprite* sprite = scene ? firstSpriteShowing(*scene, texture) : nullptr;
  return sprite ? sprite->getRotation() : std::nan("");
}

// 1 when the running scene is a mini-game whose bot now plays (or stops).
EMSCRIPTEN_KEEPALIVE int quillop_web_bot(int on) {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  if (!scene || scene->getChildren().empty()) return 0;
  auto* level = dynamic_cast<quillop::LevelLayer*>(scene->getChildren().front().get());
  if (!level) return 0;
  level->setBotEnabled(on != 0);
  return 1;
}

EMSCRIPTEN_KEEPALIVE double quillop_web_steps() { return static_cast<double>(engine::Director::shared().getStepCount()); }

}
