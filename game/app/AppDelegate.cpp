#include "game/app/AppDelegate.h"

#include "engine/audio/Audio.h"
#include "engine/base/DeviceLanguage.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/screens/IntroLayer.h"

namespace quillop {
namespace {
// Chinese, Korean and Japanese each draw their shared characters in their
// own face; other languages fall back to the Chinese one.
engine::CjkLanguage cjkFaceFor(int deviceLanguage) {
  if (deviceLanguage == engine::kLanguageKorean) return engine::CjkLanguage::Korean;
  if (deviceLanguage == engine::kLanguageJapanese) return engine::CjkLanguage::Japanese;
  return engine::CjkLanguage::SimplifiedChinese;
}
}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::shared();
  if (!director.hasOpenGLView()) director.attachOpenGLView(director.getFrameSize());
  // The 640 x 1136 no-border design and premultiplied .pvr.ccz textures are
  // how the engine always works; only the frame interval is ours to set.
  director.setAnimationInterval(1.0 / 60);
  engine::FontLibrary::shared().setCjkLanguage(cjkFaceFor(engine::getDeviceLanguage()));
  director.runWithScene(IntroLayer::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::shared().stopAnimation();
  engine::Audio::shared().pauseBackgroundMusic();
  engine::Audio::shared().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::shared().startAnimation();
  engine::Audio::shared().resumeBackgroundMusic();
  engine::Audio::shared().resumeAllEffects();
}

void nativeRendererInit(int width, int height) {
  engine::Director& director = engine::Director::shared();
  if (!director.hasOpenGLView()) {
    director.attachOpenGLView({static_cast<float>(width), static_cast<float>(height)});
    static AppDelegate* application = new AppDelegate();
    application->run();
    return;
  }
  engine::TextureCache::shared().reloadAllTextures();
  director.notificationCenter().post("event_come_to_foreground");
}

}  // namespace quillop
