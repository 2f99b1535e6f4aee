/*
 * Draws a texture rectangle as one quad, or a frame made of pieces as one quad per piece. The
 * setters record texture, rectangle and frame data and mark the cached quad dirty; draw rebuilds
 * it when needed, then applies the world transform and hands the result to the renderer.
 * placedRect finds where the rectangle sits inside the content size, and cornerVertices pairs its
 * corners with texture coordinates for both kinds of quad.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
  auto s = create();
  s->setTexture(std::move(texture));
  return s;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture, Rect rect) {
  auto s = create();
  // Set directly, because setTexture would first size the empty sprite to the whole texture.
  s->texture_ = std::move(texture);
  s->setTextureRect(rect);
  return s;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(RefPtr<SpriteFrame> frame) {
  auto s = create();
  s->setDisplayFrame(frame);
  return s;
}

RefPtr<Sprite> Sprite::create(const std::string& file) {
  auto texture = TextureCache::shared().addImage(file);
  // An image that fails to load gives an empty sprite instead of null; draw skips a sprite without
  // a texture.
  return texture ? createWithTexture(std::move(texture)) : create();
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
  auto frame = SpriteFrameCache::shared().spriteFrameByName(name);
  return frame ? createWithSpriteFrame(std::move(frame)) : create();
}

void Sprite::setTexture(RefPtr<Texture> texture) {
  // Only a sprite without an area takes the new texture's full size; otherwise the current
  // rectangle is kept.
  const bool wasEmpty = rect_.size.width <= 0 || rect_.size.height <= 0;
  texture_ = std::move(texture);
  // pieces_ points into the frame, so both are dropped together.
  frame_ = nullptr;
  pieces_ = nullptr;
  quadDirty_ = true;
  if (wasEmpty && texture_) setTextureRect(Rect(Vec2(), texture_->getContentSize()));
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  offset_ = {};
  pieces_ = nullptr;
  quadDirty_ = true;
  // An untrimmed width of 0 or less means no separate canvas size, so the rectangle's own size is
  // used.
  setContentSize(untrimmedSize.width > 0 ? untrimmedSize : rect.size);
}

// The order matters: setTextureRect clears offset_ and pieces_, so both are set after it. A null
// frame leaves the sprite as it was.
void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame_ = frame;
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  offset_ = frame->getOffset();
  quadDirty_ = true;
  // The frame is held, so its pieces live as long as they are shown.
  if (!frame->getPieces().empty()) pieces_ = &frame->getPieces();
}

BlendFunc Sprite::getBlendFunc() const {
  // A blend set explicitly wins over the one derived from the texture's alpha; with no texture the
  // result is premultiplied.
  if (blend_) return *blend_;
  return texture_ && !texture_->hasPremultipliedAlpha() ? BlendFunc::straight()
                                                        : BlendFunc::premultiplied();
}

// Centres the rectangle in the content size, then shifts it by the offset. Content 100 wide, a
// rectangle 60 wide and an offset of 5 give x = 20 + 5 = 25, or 15 when flipped.
Rect Sprite::placedRect() const {
  const Size size = getContentSize();
  // A trimmed frame's offset mirrors with the picture, so a flipped sprite
  // shows its whole canvas mirrored, not the trimmed part in place.
  return {(size.width - rect_.size.width) / 2 + (flipX_ ? -offset_.x : offset_.x),
          (size.height - rect_.size.height) / 2 + (flipY_ ? -offset_.y : offset_.y), rect_.size.width,
          rect_.size.height};
}

void Sprite::quadVertices(Vertex (&out)[4]) const { cornerVertices(rect_, placedRect(), rotated_, out); }

void Sprite::pieceVertices(const FramePiece& piece, Vertex (&out)[4]) const {
  const Rect whole = placedRect();
  // Flipping mirrors the pieces' places within the frame's rectangle too.
  const float left = flipX_ ? whole.size.width - piece.at.x - piece.rect.size.width : piece.at.x;
  const float top = flipY_ ? whole.size.height - piece.at.y - piece.rect.size.height : piece.at.y;
  // piece.at counts down from the frame's top, while node space counts up from the bottom. In a
  // frame 50 high, a piece 10 high at y = 5 has its lower edge at 50 - 5 - 10 = 35, or at 5 when
  // flipped vertically.
  const Rect placed(whole.origin.x + left, whole.origin.y + whole.size.height - top - piece.rect.size.height,
                    piece.rect.size.width, piece.rect.size.height);
  cornerVertices(piece.rect, placed, false, out);
}

void Sprite::cornerVertices(const Rect& texturePixels, const Rect& placed, bool rotated, Vertex (&out)[4]) const {
  const float x0 = placed.origin.x;
  const float y0 = placed.origin.y;
  const float x1 = x0 + placed.size.width;
  const float y1 = y0 + placed.size.height;

  // Texture coordinates of the rectangle's corners, v growing downwards.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture_) {
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    // A rotated picture takes up swapped sides in the sheet: one shown as 40 x 20 covers 20 x 40
    // texture pixels.
    const float w = rotated ? texturePixels.size.height : texturePixels.size.width;
    const float h = rotated ? texturePixels.size.width : texturePixels.size.height;
    u0 = texturePixels.origin.x / tw;
    v0 = texturePixels.origin.y / th;
    u1 = (texturePixels.origin.x + w) / tw;
    v1 = (texturePixels.origin.y + h) / th;
  }

  // Corners: bottom-left, bottom-right, top-left, top-right.
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
  if (rotated) {
    // Stored turned 90 degrees clockwise in the sheet.
    uv[0] = {u1, v1};
    uv[1] = {u1, v0};
    uv[2] = {u0, v1};
    uv[3] = {u0, v0};
  }
  // Flips swap texture coordinates and leave the positions alone. They come after the rotated
  // case, so they mirror the picture as it is shown.
  if (flipX_) {
    std::swap(uv[0], uv[1]);
    std::swap(uv[2], uv[3]);
  }
  if (flipY_) {
    std::swap(uv[0], uv[2]);
    std::swap(uv[1], uv[3]);
  }

  const Color4B color = vertexColor(getColor(), getOpacity(), !texture_ || texture_->hasPremultipliedAlpha());
  const Vec2 pos[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  for (int i = 0; i < 4; ++i) out[i] = {pos[i], uv[i], color};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  const BlendFunc blend = getBlendFunc();
  Vertex quad[4];
  if (!pieces_) {
    // The cache holds corners in node space, so moving the sprite needs no rebuild, only the
    // transform below.
    if (quadDirty_) {
      Vertex corners[4];
      quadVertices(corners);
      for (int i = 0; i < 4; ++i) quad_[i] = {corners[i].position, corners[i].texCoord};
      quadDirty_ = false;
    }
    // Worked out at each draw and not cached, so a new colour or opacity needs no rebuild of the
    // quad.
    const Color4B color = vertexColor(getColor(), getOpacity(), texture_->hasPremultipliedAlpha());
    for (int i = 0; i < 4; ++i) quad[i] = {nodeToWorld.apply(quad_[i].position), quad_[i].texCoord, color};
    renderer.drawQuad(texture_.get(), quad, blend);
    return;
  }
  // Pieces bypass the cache: their corners are computed anew on each draw, colour included.
  for (const FramePiece& piece : *pieces_) {
    pieceVertices(piece, quad);
    for (Vertex& v : quad) v.position = nodeToWorld.apply(v.position);
    renderer.drawQuad(texture_.get(), quad, blend);
  }
}

std::string Sprite::describe() const {
  std::string line = Node::describe();
  if (texture_ && !texture_->getSourceName().empty()) line += " texture=" + texture_->getSourceName();
  if (frame_ && !frame_->getName().empty()) line += " frame=" + frame_->getName();
  // This is the content size, so a trimmed frame reports its untrimmed size.
  line += format(" size=(%.0f,%.0f)", getContentSize().width, getContentSize().height);
  return line;
}

}  // namespace engine
