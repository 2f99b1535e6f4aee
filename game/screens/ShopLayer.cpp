#include "game/screens/ShopLayer.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {
const SceneRegistration registration("ShopLayer", [](const std::string&) { return ShopLayer::scene(); });
}  // namespace
}  // namespace quillop
