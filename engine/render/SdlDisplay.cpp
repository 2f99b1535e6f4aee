// Displays on SDL: a window, or a hidden window on the offscreen video driver
// (Mesa's software GL), each with its own SDL_Renderer and engine renderer.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// GL drivers allocate and free large buffers every frame (vertex data, a
// software rasteriser's bins); glibc would hand each back to the system and
// map it again the next frame. Freed memory is kept for reuse instead, up to
// a bound well under one level's textures.
void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
  constexpr int kReusedBytes = 64 << 20;
  constexpr int kMappedFrom = 16 << 20;
  mallopt(M_TRIM_THRESHOLD, kReusedBytes);
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

// GL first; GLES 2 where the desktop GL driver is missing.
SDL_Renderer* createGlRenderer(SDL_Window* window) {
  for (const char* driver : {"opengl", "opengles2"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                              SDL_RENDERER_PRESENTVSYNC)) {
      return r;
    }
  }
  return nullptr;
}

class SdlDisplay : public Display {
 public:
  static std::unique_ptr<Display> open(const std::string& title, int width, int height, Uint32 windowFlags) {
    const bool hidden = (windowFlags & SDL_WINDOW_HIDDEN) != 0;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      log("no video: %s", SDL_GetError());
      return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, windowFlags | SDL_WINDOW_OPENGL);
    keepFreedMemoryForReuse();
    SDL_Renderer* sdl = window ? createGlRenderer(window) : nullptr;
    if (!sdl) {
      log("cannot open a %dx%d GL display: %s", width, height, SDL_GetError());
      if (window) SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return nullptr;
    }
    auto display = std::unique_ptr<SdlDisplay>(new SdlDisplay(window, sdl));
    display->renderer_->setFlushesEachFrame(hidden);
    return display;
  }

  ~SdlDisplay() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Renderer& renderer() override { return *renderer_; }

  void setScreenRect(int x, int y, int width, int height) override {
    renderer_->setScreenRect({x, y, width, height});
  }

  void surfaceSize(int& width, int& height) const override { SDL_GetRendererOutputSize(sdl_, &width, &height); }

  void setFullscreen(bool fullscreen) override {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void present() override { SDL_RenderPresent(sdl_); }

  bool saveScreenshot(const std::string& path) override {
    std::vector<uint8_t> rgba;
    if (!renderer_->readScreenPixels(rgba)) {
      log("cannot read the screen for \"%s\": %s", path.c_str(), SDL_GetError());
      return false;
    }
    const SDL_Rect& rect = renderer_->screenRect();
    const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    return jpeg ? writeJpeg(path, rect.w, rect.h, rgba) : writePng(path, rect.w, rect.h, rgba);
  }

 private:
  SdlDisplay(SDL_Window* window, SDL_Renderer* sdl)
      : window_(window), sdl_(sdl), renderer_(std::make_unique<SdlRenderer>(sdl)) {
    int w = 0, h = 0;
    surfaceSize(w, h);
    renderer_->setScreenRect({0, 0, w, h});
  }

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace

std::unique_ptr<Display> Display::openWindow(const std::string& title, int width, int height) {
  return SdlDisplay::open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::unique_ptr<Display> Display::openOffscreen(int width, int height) {
  // A process that has no video yet takes the offscreen driver; one that has
  // a window already can hide another in the same driver.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SdlDisplay::open("offscreen", width, height, SDL_WINDOW_HIDDEN);
}

}  // namespace engine
