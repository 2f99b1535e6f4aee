#include "game/screens/IAPLayer.h"

#include "engine/base/NumberText.h"
#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("IAPLayer", [](const std::string& argument) { return IAPLayer::scene(static_cast<float>(engine::parseLeadingDouble(argument)), false); });
}  // namespace
}  // namespace quillop
