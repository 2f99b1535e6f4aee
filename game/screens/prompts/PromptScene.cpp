/*
 * Finds a scene's layer as its first child and hangs a prompt on it; a scene without a layer there
 * comes back without the prompt.
 */
#include "game/screens/prompts/PromptScene.h"

namespace quillop {

engine::Layer* screenLayer(engine::Scene& screen) {
  return screen.getChildrenCount() ? dynamic_cast<engine::Layer*>(screen.getChildren().front().get()) : nullptr;
}

engine::RefPtr<engine::Scene> withPrompt(engine::RefPtr<engine::Scene> screen, engine::RefPtr<engine::Layer> prompt,
                                         int z) {
  if (engine::Layer* layer = screenLayer(*screen)) layer->addChild(std::move(prompt), z);
  return screen;
}

}  // namespace quillop
