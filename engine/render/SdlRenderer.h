// The real back end: quads through SDL_RenderGeometry on SDL_Renderer's GL
// driver, consecutive quads with the same texture and blend sent in one call.
// Design points map to the device-screen rectangle with the no-border policy;
// texture pixels are uploaded on first draw, or a slice per frame ahead of it
// for prepared textures, and the texture's own copy is let go then when it
// can make it again.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureHandle;
class SdlTextureHandle;

class SdlRenderer : public Renderer {
 public:
  // Draws with `sdl`, which must outlive this renderer.
  explicit SdlRenderer(SDL_Renderer* sdl);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Where the device screen sits in the output, in output pixels; the rest of
  // the output stays black.
  void setScreenRect(const SDL_Rect& rect);
  const SDL_Rect& screenRect() const { return screenRect_; }

  void beginFrame() override;
  void endFrame() override;
  void drawQuad(const Texture* texture, const Vertex (&quad)[4], BlendFunc blend) override;

  void prepare(const Texture& texture) override;
  bool uploadsTextures() const override { return true; }

  bool beginTarget(const Texture& target, float pixelsPerPoint, std::optional<Color4B> clear) override;
  void endTarget() override;
  bool readTargetPixels(int x, int y, int width, int height, std::vector<uint8_t>& rgba) override;

  // RGBA8 of the device screen as drawn so far this frame, top row first.
  bool readScreenPixels(std::vector<uint8_t>& rgba);

  SDL_Renderer* sdl() const { return sdl_; }
  // Hands each finished frame to GL at once. A hidden surface is never
  // swapped, so without this its GL work (and what it holds) piles up.
  void setFlushesEachFrame(bool flushes);
  // SDL_RenderGeometry calls made since the last beginFrame.
  size_t drawCalls() const { return drawCalls_; }

  // Shared with uploaded textures so they know whether their renderer lives.
  struct Context;
  // An uploaded copy is going: draws waiting for it go out first.
  void forget(const TextureHandle* handle, SDL_Texture* texture);

 private:
  // Output pixel = origin + design point * scale, per axis.
  struct Mapping {
    float originX = 0, originY = 0, scaleX = 1, scaleY = 1;
  };
  struct TargetState {
    const Texture* texture;
    Mapping mapping;
  };

  SDL_Texture* textureFor(const Texture& texture, bool asTarget);
  // A new uploaded copy with nothing sent yet; null (logged) when GL refuses.
  SdlTextureHandle* makeHandle(const Texture& texture, bool asTarget);
  // Sends the next slice of the textures waiting to be drawn.
  void uploadAhead();
  void remember(const Texture& texture, SDL_Texture* sdlTexture);
  void bindTarget(SDL_Texture* target);
  // Keeps drawing on the output inside the device screen.
  void clipToScreen();
  void flush();

  SDL_Renderer* sdl_;
  std::shared_ptr<Context> context_;
  SDL_Rect screenRect_{0, 0, 640, 1136};
  Mapping screenMapping_;
  Mapping mapping_;
  std::vector<TargetState> targets_;
  // The last texture looked up; cleared when its handle goes, so a new
  // texture at the same address cannot be mistaken for it.
  const TextureHandle* lastHandle_ = nullptr;
  SDL_Texture* lastSdlTexture_ = nullptr;

  std::vector<SDL_Vertex> vertices_;
  // Two triangles per quad of vertices_, for as many quads as one batch held.
  std::vector<int> indices_;
  SDL_Texture* batchTexture_ = nullptr;
  BlendFunc batchBlend_;
  size_t drawCalls_ = 0;
  void (*glFlush_)() = nullptr;
  // Prepared textures, uploaded a slice per frame in this order.
  std::deque<RefPtr<Texture>> uploadsAhead_;
};

}  // namespace engine
