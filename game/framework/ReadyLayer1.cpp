#include "game/framework/ReadyLayer1.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("ReadyLayer1", [](const std::string& argument) { return ReadyLayer1::scene(argument == "1"); });
}  // namespace
}  // namespace quillop
