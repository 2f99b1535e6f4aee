#include "game/screens/MenuLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("MenuLayer", [](const std::string&) { return MenuLayer::scene(); });
}  // namespace
}  // namespace quillop
