// The yardstick for the desktop program's start-up: a window of the same
// size on SDL_Renderer's GL driver showing one frame with a picture (a
// texture drawn with SDL_RenderGeometry, as every frame of the game is), then
// exit. Prints the wall-clock time of that frame as the game does.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <vector>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = usable.h * 9 / 10;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  constexpr int kSide = 64;
  std::vector<Uint32> pixels(kSide * kSide, 0xff3a2b2bu);
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kSide * 4);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex quad[4] = {{{0, 0}, white, {0, 0}}, {{200, 0}, white, {1, 0}},
                              {{0, 200}, white, {0, 1}}, {{200, 200}, white, {1, 1}}};
  const int indices[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderGeometry(renderer, picture, quad, 4, indices, 6);
  SDL_RenderPresent(renderer);
  const double shown = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::printf("minimal: first frame at %.6f\n", shown);
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
