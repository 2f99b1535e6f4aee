/*
 * Redirects node drawing into a texture and reads the result back. Both begin calls go through
 * beginDrawing, which opens a target on the renderer; visit draws nodes with that renderer until
 * end closes it. drawing_ marks an open session and hasPixels_ that the renderer really opened a
 * target, which endTarget and readTargetPixels depend on. saveToFile relies on readPixels, which
 * opens a short session of its own when none is open.
 */
#include "engine/scene/RenderTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Clamps before scaling, then rounds: 0.5 gives 127.5 and so 128.
uint8_t unitToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Names from game data never leave the writable folder.
bool isPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

}  // namespace

RefPtr<RenderTarget> RenderTarget::create(int widthPoints, int heightPoints, Renderer* renderer) {
  const float scale = Director::shared().getContentScaleFactor();
  // Rounded to whole pixels: 101 points at scale 1.5 become 152. Negative sizes become 0.
  const int w = std::max(0, static_cast<int>(std::lround(static_cast<float>(widthPoints) * scale)));
  const int h = std::max(0, static_cast<int>(std::lround(static_cast<float>(heightPoints) * scale)));
  return makeRef<RenderTarget>(w, h, scale, renderer ? renderer : Director::shared().getRenderer());
}

RenderTarget::RenderTarget(int widthPixels, int heightPixels, float pixelsPerPoint, Renderer* renderer)
    // Blank until drawn into; only a renderer without pixels ever asks for them.
    : texture_(Texture::createWithSource(widthPixels, heightPixels, true,
                                         [bytes = static_cast<size_t>(widthPixels) * static_cast<size_t>(heightPixels) * 4] {
                                           // The closure holds only the byte count, not the
                                           // target, so it stays valid when the texture outlives
                                           // the target.
                                           return std::vector<uint8_t>(bytes, 0);
                                         })),
      pixelsPerPoint_(pixelsPerPoint),
      renderer_(renderer) {
  texture_->setFlippedVertically(true);
}

RenderTarget::~RenderTarget() {
  // Closes a session still open, so that endTarget matches the earlier beginTarget.
  if (drawing_) end();
}

void RenderTarget::begin() { beginDrawing(std::nullopt); }

void RenderTarget::beginWithClear(float r, float g, float b, float a) {
  beginDrawing(Color4B{unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)});
}

void RenderTarget::beginDrawing(std::optional<Color4B> clear) {
  // A nested begin is ignored, its clear colour included. Without a renderer no session starts,
  // and visit and end do nothing.
  if (drawing_ || !renderer_) return;
  drawing_ = true;
  hasPixels_ = renderer_->beginTarget(*texture_, pixelsPerPoint_, clear);
}

void RenderTarget::visit(Node& node) {
  if (!drawing_) return;
  node.visit(*renderer_, AffineTransform::identity());
}

void RenderTarget::end() {
  if (!drawing_) return;
  drawing_ = false;
  if (hasPixels_) renderer_->endTarget();
  hasPixels_ = false;
}

std::vector<uint8_t> RenderTarget::readPixels(int x, int y, int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4, 0);
  const bool wasDrawing = drawing_;
  // No clear colour is passed, because the read must keep what was drawn before.
  if (!wasDrawing) begin();
  // A failed read may have filled part of the buffer, so it is zeroed again.
  if (hasPixels_ && !renderer_->readTargetPixels(x, y, width, height, rgba)) rgba.assign(rgba.size(), 0);
  if (!wasDrawing) end();
  return rgba;
}

bool RenderTarget::saveToFile(const std::string& name) {
  if (!isPlainFileName(name)) {
    log("refusing to save a render target as \"%s\"", name.c_str());
    return false;
  }
  const int w = texture_->getPixelsWide();
  const int h = texture_->getPixelsHigh();
  const std::vector<uint8_t> bottomUp = readPixels(0, 0, w, h);
  std::vector<uint8_t> topDown(bottomUp.size());
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    // Reverses the row order: with h = 4, output row 0 copies input row 3.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)), row,
                topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  }
  return writeJpeg(FileUtils::shared().getWritablePath() + name, w, h, topDown);
}

}  // namespace engine
