#include "game/screens/ModeLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("ModeLayer", [](const std::string&) { return ModeLayer::scene(); });
}  // namespace
}  // namespace quillop
