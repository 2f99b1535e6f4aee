#include "game/screens/WinLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("WinLayer", [](const std::string& argument) { return WinLayer::scene(argument == "1"); });
}  // namespace
}  // namespace quillop
