// A rectangle of a texture shown as a sprite's image: the rectangle in texture
// pixels (or the pieces it is put together from), whether it is stored
// rotated 90 degrees, and the trim offset and untrimmed size from the sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/render/FramePiece.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, Rect rect, bool rotated = false,
                                    Vec2 offset = {}, Size originalSize = {});

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  // Empty for a plain rectangle; else the frame is these, within a rectangle of the rect's size.
  const std::vector<FramePiece>& getPieces() const { return pieces_; }
  void setPieces(std::vector<FramePiece> pieces) { pieces_ = std::move(pieces); }
  // The name a sheet gave it, for tree dumps; "" for made frames.
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  SpriteFrame(RefPtr<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size originalSize_;
  std::vector<FramePiece> pieces_;
  std::string name_;
};

}  // namespace engine
