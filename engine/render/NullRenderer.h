// A renderer that draws nothing and counts what it was asked to draw, for
// logic tests and headless runs without pixels.
#pragma once

#include <cstddef>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
 public:
  void beginFrame() override { ++frames_; }
  void endFrame() override {}
  void drawQuad(const Texture*, const Vertex (&)[4], BlendFunc) override { ++quads_; }

  size_t frames() const { return frames_; }
  size_t quads() const { return quads_; }

 private:
  size_t frames_ = 0;
  size_t quads_ = 0;
};

}  // namespace engine
