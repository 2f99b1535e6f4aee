#include "game/screens/IntroLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("IntroLayer", [](const std::string&) { return IntroLayer::scene(); });
}  // namespace
}  // namespace quillop
