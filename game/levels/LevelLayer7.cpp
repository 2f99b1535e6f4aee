/*
 * Makes the scene available under the name "LevelLayer7" and sets up its layer purely by handing a
 * table of values to HeelStackLayer, adding no behaviour of its own.
 */
#include "game/levels/LevelLayer7.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {

// The registration is a side effect of constructing this object; the lambda ignores the string it
// is given.
const SceneRegistration registration("LevelLayer7", [](const std::string&) { return LevelLayer7::scene(); });

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer7::scene() { return engine::sceneWithLayer<LevelLayer7>(); }

LevelLayer7::LevelLayer7()
    : HeelStackLayer({.art = "level_7",
                      .heelCount = 3,
                      .heelHeight = 98,
                      .heelX = 370,
                      .lowestHeelY = 282,
                      .footHome = {182, 525},
                      .hammerHome = {93, 345},
                      .topDecorationY = 1103,
                      .rideSeconds = 2.0f,
                      .footHitMargin = 170,
                      .clockStopsWithLastHeel = true}) {}

}  // namespace quillop
