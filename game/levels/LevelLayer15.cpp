/*
 * Supplies a scene factory and one set of tuning values; the game itself runs in HeelStackLayer,
 * which takes the values through its constructor.
 */
#include "game/levels/LevelLayer15.h"

#include "game/core/SceneRegistry.h"

namespace quillop {
namespace {

const SceneRegistration registration("LevelLayer15", [](const std::string&) { return LevelLayer15::scene(); });

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer15::scene() { return engine::sceneWithLayer<LevelLayer15>(); }

// Designated initialisers must stay in the order in which the base's struct declares its fields,
// or the code won't compile.
LevelLayer15::LevelLayer15()
    : HeelStackLayer({.art = "level_15",
                      .heelCount = 5,
                      .heelHeight = 54,
                      .heelX = 320,
                      .lowestHeelY = 254,
                      .footHome = {140, 496},
                      .hammerHome = {180, 345},
                      .topDecorationY = 1080,
                      .rideSeconds = 1.2f,
                      .footHitMargin = 165,
                      .clockStopsWithLastHeel = false}) {}

}  // namespace quillop
