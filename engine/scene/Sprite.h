// A node that shows a rectangle of a texture. Its content size is the shown
// rectangle's size; a texture swap keeps the rectangle and size, a frame swap
// takes both from the frame (a frame made of pieces draws a quad per piece).
// Flipping mirrors the image only.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexColor.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  // An empty sprite: no image, content size 0.
  static RefPtr<Sprite> create();
  static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
  static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture, Rect rect);
  static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
  // The whole image of a file through the texture cache; an empty sprite
  // (and a log line) when it cannot be loaded, so a missing picture shows
  // nothing instead of stopping the game.
  static RefPtr<Sprite> create(const std::string& file);
  // A frame from the sprite-frame cache; an empty sprite (logged) when missing.
  static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

  Sprite();

  Texture* getTexture() const { return texture_.get(); }
  // Keeps the current rectangle and content size; an empty sprite takes the
  // whole texture.
  void setTexture(RefPtr<Texture> texture);
  // Rectangle in texture pixels, origin at the texture's top-left.
  void setTextureRect(Rect rect, bool rotated = false, Size untrimmedSize = {});
  const Rect& getTextureRect() const { return rect_; }

  void setDisplayFrame(SpriteFrame* frame);
  SpriteFrame* getDisplayFrame() const { return frame_.get(); }
  bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  void setFlipX(bool f) {
    flipX_ = f;
    quadDirty_ = true;
  }
  void setFlipY(bool f) {
    flipY_ = f;
    quadDirty_ = true;
  }
  void setContentSize(Size s) override {
    Node::setContentSize(s);
    quadDirty_ = true;
  }

  // Defaults to the texture's alpha convention unless set.
  BlendFunc getBlendFunc() const;
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }

  // The four corners in this node's space with texture coordinates and colour.
  void quadVertices(Vertex (&out)[4]) const;
  // The same for one piece of a frame made of pieces.
  void pieceVertices(const FramePiece& piece, Vertex (&out)[4]) const;

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string describe() const override;

 private:
  // What drawing reads each frame first, next to the node's own.
  RefPtr<Texture> texture_;
  const std::vector<FramePiece>* pieces_ = nullptr;
  Rect rect_;
  // The corners quadVertices gives, less the colour, made again only after
  // the texture, rectangle, frame, flips or content size changed.
  struct Corner {
    Vec2 position;
    Vec2 texCoord;
  };
  Corner quad_[4];
  bool quadDirty_ = true;
  std::optional<BlendFunc> blend_;

  RefPtr<SpriteFrame> frame_;
  bool rotated_ = false;
  Vec2 offset_;
  bool flipX_ = false;
  bool flipY_ = false;

  // The rectangle in this node's space, before flipping.
  Rect placedRect() const;
  // Corners from a texture rectangle (pixels) and a rectangle in node space.
  void cornerVertices(const Rect& texturePixels, const Rect& placed, bool rotated, Vertex (&out)[4]) const;
};

}  // namespace engine
