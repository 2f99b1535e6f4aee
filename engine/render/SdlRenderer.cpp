#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

struct SdlRenderer::Context {
  // Null once the renderer is gone: SDL destroyed its textures with it.
  SdlRenderer* renderer;
};

class SdlTextureHandle : public TextureHandle {
 public:
  SdlTextureHandle(std::shared_ptr<SdlRenderer::Context> context, SDL_Texture* texture, bool target, int rowsLeft)
      : context(std::move(context)), texture(texture), target(target), rowsLeft(rowsLeft) {}
  ~SdlTextureHandle() override {
    if (SdlRenderer* r = context->renderer) {
      r->forget(this, texture);
      SDL_DestroyTexture(texture);
    }
  }

  std::shared_ptr<SdlRenderer::Context> context;
  SDL_Texture* texture;
  bool target;
  // Rows not uploaded yet, the last ones of the image; 0 once drawable.
  int rowsLeft;
};

namespace {

constexpr size_t kBytesPerPixel = 4;
// Uploads ahead take at most this much per frame (a slice of rows).
constexpr size_t kUploadBytesPerFrame = size_t{1} << 20;

// Uploads the next rows of the texture's pixels, at most `budget` bytes but at
// least one row; lets the copy go once all are up. Returns the bytes sent.
size_t uploadRows(const Texture& texture, SdlTextureHandle& handle, size_t budget) {
  const int w = texture.getPixelsWide();
  const int h = texture.getPixelsHigh();
  const size_t rowBytes = static_cast<size_t>(w) * kBytesPerPixel;
  const auto& pixels = texture.pixels();
  if (pixels.size() != rowBytes * static_cast<size_t>(h)) {
    // Pixels that could not be made show as clear, never as stale memory.
    const std::vector<uint8_t> clear(rowBytes * static_cast<size_t>(h), 0);
    SDL_UpdateTexture(handle.texture, nullptr, clear.data(), static_cast<int>(rowBytes));
    handle.rowsLeft = 0;
  } else {
    const int first = h - handle.rowsLeft;
    const int rows = std::clamp(static_cast<int>(budget / rowBytes), 1, handle.rowsLeft);
    const SDL_Rect slice{0, first, w, rows};
    SDL_UpdateTexture(handle.texture, &slice, pixels.data() + rowBytes * static_cast<size_t>(first),
                      static_cast<int>(rowBytes));
    handle.rowsLeft -= rows;
    if (handle.rowsLeft > 0) return rowBytes * static_cast<size_t>(rows);
  }
  texture.releasePixels();
  return rowBytes * static_cast<size_t>(h);
}

SDL_BlendFactor toSdl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
  }
  return SDL_BLENDFACTOR_ONE;
}

// Alpha blends with the colour's factors, as a single GL blend function does.
SDL_BlendMode toSdl(BlendFunc blend) {
  const SDL_BlendFactor src = toSdl(blend.src);
  const SDL_BlendFactor dst = toSdl(blend.dst);
  return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : sdl_(sdl), context_(std::make_shared<Context>(Context{this})) {
  setScreenRect(screenRect_);
}

SdlRenderer::~SdlRenderer() {
  // Uploaded copies outlive us in textures; they must not touch SDL_Renderer
  // state once it is destroyed, and they are released with it.
  context_->renderer = nullptr;
}

void SdlRenderer::forget(const TextureHandle* handle, SDL_Texture* texture) {
  if (texture == batchTexture_) {
    flush();
    batchTexture_ = nullptr;
  }
  if (handle == lastHandle_) lastHandle_ = nullptr;
}

void SdlRenderer::setScreenRect(const SDL_Rect& rect) {
  screenRect_ = rect;
  const Size design = Director::shared().getWinSize();
  const float w = static_cast<float>(std::max(rect.w, 1));
  const float h = static_cast<float>(std::max(rect.h, 1));
  const float scale = std::max(w / design.width, h / design.height);
  const float visibleX = (design.width - w / scale) / 2;
  const float visibleY = (design.height - h / scale) / 2;
  // Design y grows upwards, output rows downwards.
  screenMapping_ = {static_cast<float>(rect.x) - visibleX * scale,
                    static_cast<float>(rect.y + rect.h) + visibleY * scale, scale, -scale};
  if (targets_.empty()) mapping_ = screenMapping_;
}

void SdlRenderer::beginFrame() {
  drawCalls_ = 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  clipToScreen();
  mapping_ = screenMapping_;
}

void SdlRenderer::clipToScreen() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  // A screen that fills the output has nothing around it to keep clear, and
  // the rasteriser's clipping costs it time on every triangle.
  const bool fills = screenRect_.x <= 0 && screenRect_.y <= 0 && screenRect_.x + screenRect_.w >= w &&
                     screenRect_.y + screenRect_.h >= h;
  SDL_RenderSetClipRect(sdl_, fills ? nullptr : &screenRect_);
}

void SdlRenderer::endFrame() {
  flush();
  uploadAhead();
  if (glFlush_) {
    SDL_RenderFlush(sdl_);
    glFlush_();
  }
}

void SdlRenderer::setFlushesEachFrame(bool flushes) {
  glFlush_ = flushes ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush")) : nullptr;
}

void SdlRenderer::drawQuad(const Texture* texture, const Vertex (&quad)[4], BlendFunc blend) {
  SDL_Texture* sdlTexture = texture ? textureFor(*texture, false) : nullptr;
  if (texture && !sdlTexture) return;
  if (!vertices_.empty() && (sdlTexture != batchTexture_ || !(blend == batchBlend_))) flush();
  batchTexture_ = sdlTexture;
  batchBlend_ = blend;

  for (const Vertex& v : quad) {
    vertices_.push_back({{mapping_.originX + v.position.x * mapping_.scaleX,
                          mapping_.originY + v.position.y * mapping_.scaleY},
                         {v.color.r, v.color.g, v.color.b, v.color.a},
                         {v.texCoord.x, v.texCoord.y}});
  }
}

void SdlRenderer::flush() {
  if (vertices_.empty()) return;
  // Every batch's quads index alike, so the indices are made once, as far as
  // the longest batch so far needs.
  const size_t indexCount = vertices_.size() / 4 * 6;
  for (int base = static_cast<int>(indices_.size() / 6 * 4); indices_.size() < indexCount; base += 4) {
    for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + i);
  }
  const SDL_BlendMode mode = toSdl(batchBlend_);
  if (batchTexture_) {
    SDL_SetTextureBlendMode(batchTexture_, mode);
  } else {
    SDL_SetRenderDrawBlendMode(sdl_, mode);
  }
  if (SDL_RenderGeometry(sdl_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indexCount)) != 0) {
    log("SDL_RenderGeometry failed: %s", SDL_GetError());
  }
  ++drawCalls_;
  vertices_.clear();
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture, bool asTarget) {
  // Runs of quads from one texture skip the lookup.
  if (!asTarget && texture.handle() && texture.handle() == lastHandle_) return lastSdlTexture_;
  auto* handle = dynamic_cast<SdlTextureHandle*>(texture.handle());
  if (handle && handle->context == context_ && (handle->target || !asTarget)) {
    // Drawn before its upload ahead is done: the rest goes up now.
    while (handle->rowsLeft > 0) uploadRows(texture, *handle, SIZE_MAX);
    remember(texture, handle->texture);
    return handle->texture;
  }
  SdlTextureHandle* made = makeHandle(texture, asTarget);
  if (!made) return nullptr;
  while (made->rowsLeft > 0) uploadRows(texture, *made, SIZE_MAX);
  remember(texture, made->texture);
  return made->texture;
}

SdlTextureHandle* SdlRenderer::makeHandle(const Texture& texture, bool asTarget) {
  const int w = texture.getPixelsWide();
  const int h = texture.getPixelsHigh();
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32,
                                        asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, w, h);
  if (!made) {
    log("cannot make a %dx%d texture: %s", w, h, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  auto handle = std::make_unique<SdlTextureHandle>(context_, made, asTarget, asTarget ? 0 : h);
  SdlTextureHandle* kept = handle.get();
  texture.setHandle(std::move(handle));
  return kept;
}

void SdlRenderer::prepare(const Texture& texture) {
  // Only pixels at hand go ahead: one decoded just for this might never show.
  if (!texture.handle() && texture.holdsPixels()) {
    uploadsAhead_.push_back(RefPtr<Texture>(const_cast<Texture*>(&texture)));
  }
}

void SdlRenderer::uploadAhead() {
  size_t budget = kUploadBytesPerFrame;
  while (budget > 0 && !uploadsAhead_.empty()) {
    const Texture& texture = *uploadsAhead_.front();
    auto* handle = dynamic_cast<SdlTextureHandle*>(texture.handle());
    if (!handle) handle = texture.handle() ? nullptr : makeHandle(texture, false);
    if (handle && handle->context == context_ && handle->rowsLeft > 0) {
      budget -= std::min(budget, uploadRows(texture, *handle, budget));
      if (handle->rowsLeft > 0) return;
    }
    uploadsAhead_.pop_front();
  }
}

void SdlRenderer::remember(const Texture& texture, SDL_Texture* sdlTexture) {
  lastHandle_ = texture.handle();
  lastSdlTexture_ = sdlTexture;
}

void SdlRenderer::bindTarget(SDL_Texture* target) {
  SDL_SetRenderTarget(sdl_, target);
  if (target) {
    SDL_RenderSetClipRect(sdl_, nullptr);
  } else {
    clipToScreen();
  }
}

bool SdlRenderer::beginTarget(const Texture& target, float pixelsPerPoint, std::optional<Color4B> clear) {
  flush();
  const bool fresh = [&] {
    auto* handle = dynamic_cast<SdlTextureHandle*>(target.handle());
    return !handle || handle->context != context_ || !handle->target;
  }();
  SDL_Texture* texture = textureFor(target, true);
  if (!texture) return false;
  bindTarget(texture);
  if (fresh && !clear) clear = Color4B{0, 0, 0, 0};
  if (clear) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, clear->r, clear->g, clear->b, clear->a);
    SDL_RenderClear(sdl_);
  }
  mapping_ = {0, 0, pixelsPerPoint, pixelsPerPoint};
  targets_.push_back({&target, mapping_});
  return true;
}

void SdlRenderer::endTarget() {
  if (targets_.empty()) return;
  flush();
  targets_.pop_back();
  if (targets_.empty()) {
    bindTarget(nullptr);
    mapping_ = screenMapping_;
    return;
  }
  const TargetState& outer = targets_.back();
  bindTarget(textureFor(*outer.texture, true));
  mapping_ = outer.mapping;
}

bool SdlRenderer::readTargetPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
  if (targets_.empty() || width <= 0 || height <= 0) return false;
  flush();
  // Target rows run upwards from the design's bottom edge, so y needs no flip.
  const SDL_Rect rect{x, y, width, height};
  rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  return SDL_RenderReadPixels(sdl_, &rect, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

bool SdlRenderer::readScreenPixels(std::vector<uint8_t>& rgba) {
  if (!targets_.empty()) return false;
  flush();
  rgba.assign(static_cast<size_t>(screenRect_.w) * static_cast<size_t>(screenRect_.h) * 4, 0);
  return SDL_RenderReadPixels(sdl_, &screenRect_, SDL_PIXELFORMAT_RGBA32, rgba.data(), screenRect_.w * 4) == 0;
}

}  // namespace engine
