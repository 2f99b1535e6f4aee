// The application's entry paths, the splash and the background pause.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/app/AppDelegate.h"
#include "game/app/LoadingScene.h"
#include "tests/game/FreshGameTest.h"

namespace quillop {
namespace {

using engine::Director;

class AppTest : public FreshGameTest {
 protected:
  // The class of the running scene's layer.
  static std::string screen() {
    // Reads the scene's first child only. With no running scene, or one without children, it gives
    // an empty string, so a comparison fails in place of a crash.
    engine::Scene* s = Director::shared().getRunningScene();
    return s && s->getChildrenCount() ? s->getChildren().front()->className() : "";
  }
  engine::StepDriver driver;
};

TEST_F(AppTest, ASecondNativeInitReloadsAndPostsButNeverRelaunches) {
  nativeRendererInit(1080, 1920);
  driver.step();
  engine::Application* app = engine::Application::shared();
  engine::Scene* home = Director::shared().getRunningScene();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(screen(), "IntroLayer");
  // The height stays 1136 points and the width follows the screen's shape: 1136 * 1080 / 1920 =
  // 639.
  EXPECT_EQ(Director::shared().getVisibleSize().width, 639);
  // The second call must find the running application: the same application object and the same
  // scene remain, and the foreground event is posted exactly once, even after three more steps.
  nativeRendererInit(1080, 1920);
  driver.step(3);
  EXPECT_EQ(engine::Application::shared(), app);
  EXPECT_EQ(Director::shared().getRunningScene(), home);
  EXPECT_EQ(Director::shared().notificationCenter().postCount("event_come_to_foreground"), 1);
}

struct SplashCase {
  int target;
  const char* screen;
};

class Splash : public AppTest, public ::testing::WithParamInterface<SplashCase> {};

// Pins the change to the 18th step: after 17 the splash still shows, and one more step brings up
// the target's layer.
TEST_P(Splash, ShowsForAThirdOfASecondThenGoesToItsTarget) {
  Director::shared().runWithScene(LoadingScene::scene(GetParam().target));
  driver.step(17);
  EXPECT_EQ(screen(), "LoadingScene");
  driver.step(1);
  EXPECT_EQ(screen(), GetParam().screen);
}

// Target 0 leads to the same IntroLayer as target 4.
INSTANTIATE_TEST_SUITE_P(Targets, Splash,
                         ::testing::Values(SplashCase{1, "MenuLayer"}, SplashCase{2, "ArcadeMenuLayer"},
                                           SplashCase{3, "ModeLayer"}, SplashCase{4, "IntroLayer"},
                                           SplashCase{0, "IntroLayer"}));

// The delegate is made here and its two callbacks are called by hand, without a launch. Music and
// an effect are both started first, so that each kind of sound has something to pause.
TEST_F(AppTest, TheBackgroundPausesSoundAndTimeAndTheForegroundResumesThem) {
  AppDelegate app;
  engine::Audio::shared().playBackgroundMusic("bg_all.mp3");
  engine::Audio::shared().playEffect("level_4_noise.mp3", true);
  app.applicationDidEnterBackground();
  EXPECT_TRUE(sound->isMusicPaused());
  EXPECT_TRUE(sound->areEffectsPaused());
  EXPECT_FALSE(Director::shared().isAnimating());
  app.applicationWillEnterForeground();
  EXPECT_FALSE(sound->isMusicPaused());
  EXPECT_FALSE(sound->areEffectsPaused());
  EXPECT_TRUE(Director::shared().isAnimating());
}

}  // namespace
}  // namespace quillop
