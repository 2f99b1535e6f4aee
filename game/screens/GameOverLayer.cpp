#include "game/screens/GameOverLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("GameOverLayer", [](const std::string&) { return GameOverLayer::scene(); });
}  // namespace
}  // namespace quillop
