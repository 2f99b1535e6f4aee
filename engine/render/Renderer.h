// The renderer seam: nodes draw textured triangles through it. Back ends: the
// SDL_Renderer one for real pixels and a null one for logic tests.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

class Texture;

enum class BlendFactor : uint8_t {
  Zero,
  One,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstAlpha,
  OneMinusDstAlpha,
};

// Colour blending: result = src * `src` + dst * `dst`.
struct BlendFunc {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
  bool operator==(const BlendFunc&) const = default;

  static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
  static constexpr BlendFunc straight() { return {BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}; }
};

// A vertex in design points with a texture coordinate (0..1) and a colour
// that multiplies the texel.
struct Vertex {
  Vec2 position;
  Vec2 texCoord;
  Color4B color;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;
  // Two triangles (0, 1, 2) and (2, 1, 3) over the four vertices. A null
  // texture fills with the vertex colours.
  virtual void drawQuad(const Texture* texture, const Vertex (&quad)[4], BlendFunc blend) = 0;
};

}  // namespace engine
