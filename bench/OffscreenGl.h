// An invisible 640 x 1136 GL surface on SDL's offscreen driver for render
// benchmarks, with the engine's renderer over the same SDL_Renderer so the
// engine and hand-written SDL code draw on one context.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/SdlRenderer.h"

namespace bench {

class OffscreenGl {
 public:
  OffscreenGl(int width = 640, int height = 1136) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail();
    window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    sdl_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!sdl_) fail();
    engine_ = std::make_unique<engine::SdlRenderer>(sdl_);
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!glFinish_) fail();
    engine_->setScreenRect({0, 0, width, height});
  }
  ~OffscreenGl() {
    engine_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Renderer* sdl() const { return sdl_; }
  engine::SdlRenderer& engine() { return *engine_; }
  // Ends the frame and waits until GL has drawn it: a hidden surface is never
  // swapped, so presenting alone leaves the work queued.
  void present() {
    SDL_RenderPresent(sdl_);
    glFinish_();
  }

 private:
  [[noreturn]] static void fail() {
    std::fprintf(stderr, "no offscreen GL: %s\n", SDL_GetError());
    std::exit(1);
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> engine_;
  void (*glFinish_)() = nullptr;
};

}  // namespace bench
