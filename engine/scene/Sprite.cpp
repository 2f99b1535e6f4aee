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
  return texture ? createWithTexture(std::move(texture)) : create();
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
  auto frame = SpriteFrameCache::shared().spriteFrameByName(name);
  return frame ? createWithSpriteFrame(std::move(frame)) : create();
}

void Sprite::setTexture(RefPtr<Texture> texture) {
  const bool wasEmpty = rect_.size.width <= 0 || rect_.size.height <= 0;
  texture_ = std::move(texture);
  frame_ = nullptr;
  if (wasEmpty && texture_) setTextureRect(Rect(Vec2(), texture_->getContentSize()));
}

void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  offset_ = {};
  setContentSize(untrimmedSize.width > 0 ? untrimmedSize : rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  frame_ = frame;
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  offset_ = frame->getOffset();
}

BlendFunc Sprite::getBlendFunc() const {
  if (blend_) return *blend_;
  return texture_ && !texture_->hasPremultipliedAlpha() ? BlendFunc::straight()
                                                        : BlendFunc::premultiplied();
}

void Sprite::quadVertices(Vertex (&out)[4]) const {
  const Size size = getContentSize();
  // A trimmed frame's offset mirrors with the picture, so a flipped sprite
  // shows its whole canvas mirrored, not the trimmed part in place.
  const float x0 = (size.width - rect_.size.width) / 2 + (flipX_ ? -offset_.x : offset_.x);
  const float y0 = (size.height - rect_.size.height) / 2 + (flipY_ ? -offset_.y : offset_.y);
  const float x1 = x0 + rect_.size.width;
  const float y1 = y0 + rect_.size.height;

  // Texture coordinates of the rectangle's corners, v growing downwards.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture_) {
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    const float w = rotated_ ? rect_.size.height : rect_.size.width;
    const float h = rotated_ ? rect_.size.width : rect_.size.height;
    u0 = rect_.origin.x / tw;
    v0 = rect_.origin.y / th;
    u1 = (rect_.origin.x + w) / tw;
    v1 = (rect_.origin.y + h) / th;
  }

  // Corners: bottom-left, bottom-right, top-left, top-right.
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
  if (rotated_) {
    // Stored turned 90 degrees clockwise in the sheet.
    uv[0] = {u1, v1};
    uv[1] = {u1, v0};
    uv[2] = {u0, v1};
    uv[3] = {u0, v0};
  }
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
  Vertex quad[4];
  quadVertices(quad);
  for (Vertex& v : quad) v.position = nodeToWorld.apply(v.position);
  renderer.drawQuad(texture_.get(), quad, getBlendFunc());
}

std::string Sprite::describe() const {
  std::string line = Node::describe();
  if (texture_ && !texture_->getSourceName().empty()) line += " texture=" + texture_->getSourceName();
  if (frame_ && !frame_->getName().empty()) line += " frame=" + frame_->getName();
  line += format(" size=(%.0f,%.0f)", getContentSize().width, getContentSize().height);
  return line;
}

}  // namespace engine
