#include "game/screens/InstantOutLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("InstantOutLayer", [](const std::string& argument) { return InstantOutLayer::scene(argument == "1" ? 1 : 0); });
}  // namespace
}  // namespace quillop
