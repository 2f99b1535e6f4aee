// quillop: the game on a desktop, in a window shaped like a phone.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/audio/MixerAudio.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "game/app/AppDelegate.h"
#include "game/app/AssetCheck.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelManager.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/ReadyLayer2.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/FingerMap.h"

namespace {

// A window of the device's shape, 90% of the usable screen height.
void portraitWindowSize(const desktop::DesktopOptions& o, int& width, int& height) {
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  height = usable.h * 9 / 10;
  width = static_cast<int>(std::lround(height * o.aspectWidth / o.aspectHeight));
  if (width > usable.w) {
    width = usable.w * 9 / 10;
    height = static_cast<int>(std::lround(width * o.aspectHeight / o.aspectWidth));
  }
}

// The system's message language, as the C library reads it from the environment.
std::string systemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "en";
}

// SDL falls back to drivers that show nothing when no display answers; only
// a script that asks for one of them (screenshots) means to run that way.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Opens the title card of the level named on the command line, if any; the
// levels outside the list are reached only this way.
bool openLevel(const std::string& name) {
  if (name.empty()) return true;
  if (!quillop::LevelManager::sharedLevelManager()->setCurrentLevelNamed(name)) {
    std::fprintf(stderr, "quillop: --level: no level is called \"%s\"\n", name.c_str());
    return false;
  }
  engine::Director::shared().replaceScene(quillop::ReadyLayer1::scene(true));
  return true;
}

// --bot: a finger taps each instruction card's play button (down one frame, up
// the next), and each mini-game that starts is handed to its bot.
class BotPlayer {
 public:
  void operator()() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (scene == nullptr) return;
    for (const auto& child : scene->getChildren()) {
      if (auto* card = dynamic_cast<quillop::ReadyLayer2*>(child.get())) {
        press(card->playButton());
        return;
      }
      if (auto* game = dynamic_cast<quillop::LevelLayer*>(child.get()); game && !game->isBotEnabled()) {
        game->setBotEnabled(true);
      }
    }
    phase_ = Phase::Up;
  }

 private:
  enum class Phase { Up, Down, Done };
  // Clear of the mouse's finger, which the host numbers from 0.
  static constexpr int kFinger = 9;

  void press(engine::MenuItem* button) {
    if (phase_ == Phase::Done) return;
    const engine::Vec2 centre(button->getContentSize().width / 2, button->getContentSize().height / 2);
    const engine::Vec2 at = button->convertToWorldSpace(centre);
    const bool down = phase_ == Phase::Up;
    engine::Director::shared().touchDispatcher().queue(down ? engine::TouchPhase::Began : engine::TouchPhase::Ended,
                                                       {{kFinger, at}});
    phase_ = down ? Phase::Down : Phase::Done;
  }

  Phase phase_ = Phase::Up;
};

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

  if (!options.assetsDir.empty()) engine::FileUtils::shared().setAssetRoot(options.assetsDir);
  if (!quillop::assetRootHoldsTheGame()) return 1;

  desktop::useMouseAsOneFinger();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillop: no display to open a window on: %s\n", SDL_GetError());
    return 1;
  }
  if (!hasDisplay()) {
    std::fprintf(stderr,
                 "quillop: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?); "
                 "SDL_VIDEODRIVER=offscreen draws without one, for --screenshot\n");
    SDL_Quit();
    return 1;
  }
  int width = 0, height = 0;
  portraitWindowSize(options, width, height);
  auto display = engine::Display::openWindow("Quillop", width, height);
  if (!display) {
    std::fprintf(stderr, "quillop: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }

  if (!options.dataDir.empty()) engine::FileUtils::shared().setWritablePath(options.dataDir);
  engine::setDeviceLanguage(engine::languageFromLocale(options.language.empty() ? systemLocale() : options.language));
  if (auto mixer = engine::MixerAudio::open()) {
    engine::Audio::install(std::move(mixer));
  } else {
    std::fprintf(stderr, "quillop: no sound device; playing silent\n");
  }

  int status = 0;
  {
    desktop::DesktopHost host(options, std::move(display), &engine::Audio::shared());
    if (options.bot) host.setFrameHook(BotPlayer());
    const engine::Size screen = engine::Director::shared().getFrameSize();
    quillop::nativeRendererInit(static_cast<int>(screen.width), static_cast<int>(screen.height));
    status = openLevel(options.level) ? host.run() : 2;
    engine::Director::shared().reset();
  }
  engine::Audio::install(nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  return status;
}
