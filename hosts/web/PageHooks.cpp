// What the page's checks read off the running game: the class of the
// running screen, the texts on it and the step count (the game's clock).
#include <emscripten.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/runner/SceneQueries.h"

namespace {
std::string g_answer;
}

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

EMSCRIPTEN_KEEPALIVE double quillop_web_steps() { return static_cast<double>(engine::Director::shared().getStepCount()); }

}
