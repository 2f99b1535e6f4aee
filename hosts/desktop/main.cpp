// quillop: the game on a desktop, in a window shaped like a phone.
#include <SDL.h>

#include <cstdio>

#include "engine/io/FileUtils.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DemoScene.h"
#include "hosts/desktop/DesktopHost.h"

namespace {

// A window of the device's shape, 90% of the usable screen height.
void portraitWindowSize(const desktop::DesktopOptions& o, int& width, int& height) {
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  height = usable.h * 9 / 10;
  width = height * o.aspectWidth / o.aspectHeight;
  if (width > usable.w) {
    width = usable.w * 9 / 10;
    height = width * o.aspectHeight / o.aspectWidth;
  }
}

engine::CjkLanguage cjkFor(const std::string& lang) {
  if (lang == "ko") return engine::CjkLanguage::Korean;
  if (lang == "ja") return engine::CjkLanguage::Japanese;
  return engine::CjkLanguage::SimplifiedChinese;
}

}  // namespace

int main(int argc, char** argv) {
  desktop::DesktopOptions options;
  std::string error;
  if (!desktop::parseDesktopOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "quillop: %s\n%s", error.c_str(), desktop::desktopUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(desktop::desktopUsage(), stdout);
    return 0;
  }

  // The mouse acts as one finger; a touch screen's fingers stay fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillop: no video: %s\n", SDL_GetError());
    return 1;
  }
  int width = 0, height = 0;
  portraitWindowSize(options, width, height);
  auto display = engine::Display::openWindow("Quillop", width, height);
  if (!display) {
    SDL_Quit();
    return 1;
  }

  if (!options.assetsDir.empty()) engine::FileUtils::shared().setAssetRoot(options.assetsDir);
  if (!options.dataDir.empty()) engine::FileUtils::shared().setWritablePath(options.dataDir);
  engine::FontLibrary::shared().setCjkLanguage(cjkFor(options.language));

  int status = 0;
  {
    // Sound arrives with the SDL_mixer back end; until then the host runs silent.
    desktop::DesktopHost host(options, std::move(display), nullptr);
    engine::Director::shared().runWithScene(desktop::makeDemoScene());
    status = host.run();
    engine::Director::shared().reset();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  return status;
}
