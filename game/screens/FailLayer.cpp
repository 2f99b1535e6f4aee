#include "game/screens/FailLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("FailLayer", [](const std::string& argument) { return FailLayer::scene(argument); });
}  // namespace
}  // namespace quillop
