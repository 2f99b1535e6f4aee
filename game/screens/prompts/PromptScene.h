// Opening a prompt by its class name: it shows over the screen that opens it
// in play, so scripts can look at it and press its buttons there.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace quillop {

// The layer of a screen's scene.
engine::Layer* screenLayer(engine::Scene& screen);

// Adds the prompt over the screen's layer, where its opener puts it.
engine::RefPtr<engine::Scene> withPrompt(engine::RefPtr<engine::Scene> screen, engine::RefPtr<engine::Layer> prompt,
                                         int z = 200);

}  // namespace quillop
