// A rectangle of a texture shown as a sprite's image: the rectangle in texture
// pixels, whether it is stored rotated 90 degrees, and the trim offset and
// untrimmed size from the sheet.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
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
  std::string name_;
};

}  // namespace engine
