// quillop in a browser page: the game drawn on the page's canvas, its assets
// in the preloaded file system, its saved data in IndexedDB (store.js).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/MixerAudio.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/app/AppDelegate.h"
#include "game/app/AssetCheck.h"
#include "game/core/LevelManager.h"
#include "game/framework/ReadyLayer1.h"
#include "hosts/desktop/FingerMap.h"
#include "hosts/web/WebHost.h"

namespace {

// clang-format off
// The first of the browser's languages the game speaks, else English.
EM_JS(char*, quillop_browser_language, (), { return allocateUTF8(QuillopPage.language()); });
// The page address's "level" parameter, as the desktop program's --level.
EM_JS(char*, quillop_level_asked, (), { return allocateUTF8(QuillopPage.levelAsked()); });
// clang-format on

web::WebHost* g_host = nullptr;

void frame() { g_host->frame(); }

// The title card of the level the address names, if any; the levels
// outside the list are reached only this way.
void openLevelAsked() {
  char* asked = quillop_level_asked();
  const std::string name = asked;
  std::free(asked);
  if (name.empty()) return;
  if (!quillop::LevelManager::sharedLevelManager()->setCurrentLevelNamed(name)) {
    std::fprintf(stderr, "quillop: no level is called \"%s\"\n", name.c_str());
    return;
  }
  engine::Director::shared().replaceScene(quillop::ReadyLayer1::scene(true));
}

}  // namespace

// Gravity in g on the game's axes, from the page's device-motion listener.
extern "C" EMSCRIPTEN_KEEPALIVE void quillop_web_tilt(double x, double y, double z) {
  if (g_host) g_host->setSensor(desktop::TiltReading{x, y, z});
}

extern "C" EMSCRIPTEN_KEEPALIVE double quillop_web_frame_ms() { return g_host ? g_host->lastFrameWorkMs() : 0; }

int main() {
  engine::FileUtils::shared().setAssetRoot("/assets/");
  engine::FileUtils::shared().setWritablePath("/home/web_user/quillop/");
  if (!quillop::assetRootHoldsTheGame()) return 1;
  desktop::useMouseAsOneFinger();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillop: no video: %s\n", SDL_GetError());
    return 1;
  }
  // The page sizes the canvas; SDL follows it.
  auto display = engine::Display::openWindow("Quillop", 360, 640);
  if (!display) {
    std::fprintf(stderr, "quillop: no WebGL: %s\n", SDL_GetError());
    return 1;
  }
  char* language = quillop_browser_language();
  engine::setDeviceLanguage(engine::languageFromLocale(language));
  std::free(language);
  // The browser holds the sound back until the first touch (page.js).
  if (auto mixer = engine::MixerAudio::open()) {
    engine::Audio::install(std::move(mixer));
  } else {
    std::fprintf(stderr, "quillop: no sound; playing silent\n");
  }
  g_host = new web::WebHost(std::move(display), &engine::Audio::shared());
  const engine::Size screen = engine::Director::shared().getFrameSize();
  quillop::nativeRendererInit(static_cast<int>(screen.width), static_cast<int>(screen.height));
  openLevelAsked();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
