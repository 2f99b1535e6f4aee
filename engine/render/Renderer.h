// The renderer seam: nodes draw textured triangles through it. Back ends: the
// SDL_Renderer one for real pixels and a null one for logic tests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

  // A texture that will be drawn in a later frame: a back end may upload it
  // a slice at a time over the frames until then.
  virtual void prepare(const Texture& /*texture*/) {}
  // Whether texture pixels are ever wanted, so worth decoding ahead.
  virtual bool uploadsTextures() const { return false; }

  // --- drawing into a texture ---
  // Sends later quads into `target` until endTarget: design point (x, y) lands
  // at pixel (x, y) * pixelsPerPoint from the texture's bottom-left, so the
  // texture reads upside down next to image files. Targets nest. False when
  // the back end keeps no pixels.
  virtual bool beginTarget(const Texture& /*target*/, float /*pixelsPerPoint*/,
                           std::optional<Color4B> /*clear*/) {
    return false;
  }
  virtual void endTarget() {}
  // RGBA8 of a pixel rectangle of the innermost target, bottom row first.
  // False outside a target or without pixels.
  virtual bool readTargetPixels(int /*x*/, int /*y*/, int /*width*/, int /*height*/,
                                std::vector<uint8_t>& /*rgba*/) {
    return false;
  }
};

}  // namespace engine
