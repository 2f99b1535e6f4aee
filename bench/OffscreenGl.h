// An invisible 640 x 1136 GL surface for render benchmarks: the offscreen
// display the headless host draws on, whose SDL_Renderer hand-written SDL
// code can share, so the engine and bare SDL draw on one context.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/Display.h"
#include "engine/render/SdlRenderer.h"

namespace bench {

class OffscreenGl {
 public:
  OffscreenGl(int width = 640, int height = 1136) : display_(engine::Display::openOffscreen(width, height)) {
    if (!display_) fail();
    glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!glFinish_) fail();
  }

  SDL_Renderer* sdl() { return engine().sdl(); }
  engine::SdlRenderer& engine() { return static_cast<engine::SdlRenderer&>(display_->renderer()); }
  // Ends the frame and waits until GL has drawn it: a hidden surface is never
  // swapped, so presenting alone leaves the work queued.
  void present() {
    display_->present();
    glFinish_();
  }

 private:
  [[noreturn]] static void fail() {
    std::fprintf(stderr, "no offscreen GL: %s\n", SDL_GetError());
    std::exit(1);
  }

  std::unique_ptr<engine::Display> display_;
  void (*glFinish_)() = nullptr;
};

}  // namespace bench
