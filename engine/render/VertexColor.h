// The colour a vertex carries for a node's colour and opacity: premultiplied
// textures (and plain fills) need the colour scaled by the opacity as well.
#pragma once

#include "engine/base/Math.h"

namespace engine {

inline Color4B vertexColor(Color3B color, uint8_t opacity, bool premultiplied) {
  const auto scale = [&](uint8_t v) { return premultiplied ? static_cast<uint8_t>(v * opacity / 255) : v; };
  return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

}  // namespace engine
