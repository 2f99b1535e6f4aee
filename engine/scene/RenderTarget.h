// A texture the game draws nodes into. Made with a size in points (pixels =
// points x content scale factor), fully transparent. Draws go through the
// director's renderer unless one is given; a renderer without pixels (the
// null one) leaves the texture transparent and reads give zeros.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;
class Renderer;

class RenderTarget : public Ref {
 public:
  static RefPtr<RenderTarget> create(int widthPoints, int heightPoints, Renderer* renderer = nullptr);
  RenderTarget(int widthPixels, int heightPixels, float pixelsPerPoint, Renderer* renderer);
  ~RenderTarget() override;

  // Between begin and end, visit() draws into this target.
  void begin();
  void beginWithClear(float r, float g, float b, float a);
  // Draws the node with its own transform and its descendants', ignoring its
  // ancestors: a node at (x, y) lands at pixel (x, y) x content scale factor
  // from the bottom-left.
  void visit(Node& node);
  void end();

  // RGBA8 of a pixel rectangle from the bottom-left, bottom row first; zeros
  // where nothing was drawn. Works inside or outside begin/end.
  std::vector<uint8_t> readPixels(int x, int y, int width, int height);
  // Writes the target, upright, as a JPEG into the writable folder.
  bool saveToFile(const std::string& name);

  // Exactly the requested size in pixels; lives on after the target. Reads
  // upside down next to image textures: show it with a vertically flipped sprite.
  const RefPtr<Texture>& getTexture() const { return texture_; }

 private:
  void beginDrawing(std::optional<Color4B> clear);

  RefPtr<Texture> texture_;
  float pixelsPerPoint_;
  Renderer* renderer_;
  bool drawing_ = false;
  bool hasPixels_ = false;
};

}  // namespace engine
