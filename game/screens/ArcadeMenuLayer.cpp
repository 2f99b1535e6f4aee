#include "game/screens/ArcadeMenuLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("ArcadeMenuLayer", [](const std::string&) { return ArcadeMenuLayer::scene(); });
}  // namespace
}  // namespace quillop
