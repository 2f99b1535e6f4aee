// The desktop loop on an offscreen display, fed SDL events: losing focus
// stops the game and pauses sound, regaining it resumes both; fingers reach
// the game through the letterbox, and the letterbox itself takes none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopHost.h"

namespace desktop {
namespace {

using engine::Director;

// Writes down the lifecycle calls and whether the game was running for each.
class LifecycleAudio : public engine::Audio {
 public:
  unsigned playEffect(const std::string&, bool) override { return 1; }
  void stopEffect(unsigned) override {}
  void stopAllEffects() override {}
  void pauseAllEffects() override { note("pause effects"); }
  void resumeAllEffects() override { note("resume effects"); }
  void preloadEffect(const std::string&) override {}
  // Volumes are stored and read back, and start at 1, so a 0 after the run can only have been set
  // by the host.
  void setEffectsVolume(float v) override { effects = v; }
  float getEffectsVolume() const override { return effects; }
  void playBackgroundMusic(const std::string&, bool) override {}
  void stopBackgroundMusic() override {}
  void pauseBackgroundMusic() override { note("pause music"); }
  void resumeBackgroundMusic() override { note("resume music"); }
  void setBackgroundMusicVolume(float v) override { music = v; }
  float getBackgroundMusicVolume() const override { return music; }

  std::vector<std::string> calls;
  float effects = 1, music = 1;

 private:
  void note(const char* what) {
    // The state is taken at the moment of the call, which puts the order of events into the text:
    // a pause marked "(stopped)" came after the Director had stopped.
    calls.push_back(std::string(what) + (Director::shared().isAnimating() ? " (running)" : " (stopped)"));
  }
};

class FingerLayer : public engine::Layer {
 public:
  FingerLayer() { setTouchEnabled(true); }
  void touchesBegan(const engine::TouchSet& touches) override {
    // The location is copied out during the call, so the checks do not depend on the touch objects
    // afterwards.
    for (engine::Touch* t : touches) began.push_back(t->getLocation());
  }
  void touchesCancelled(const engine::TouchSet& touches) override { cancelled += touches.size(); }
  std::vector<engine::Vec2> began;
  size_t cancelled = 0;
};

void push(SDL_Event e) { SDL_PushEvent(&e); }

void pushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  push(e);
}

// SDL gives finger positions as fractions of the window from its top left corner, so 0.5 is the
// middle whatever the size. The fingers share one touch device and differ by finger id.
void pushFingerDown(float x, float y, SDL_FingerID finger) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  push(e);
}

class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    auto display = engine::Display::openOffscreen(400, 400);
    // A fatal failure in SetUp skips the test body but still runs TearDown, which copes with a
    // host that was never made.
    ASSERT_NE(display, nullptr);
    layer = engine::makeRef<FingerLayer>();
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    Director::shared().runWithScene(scene);
    DesktopOptions options;
    // Makes run() return by itself after three frames.
    options.frames = 3;
    options.mute = true;
    // The host gets only the address of the audio object, which stays a member of the fixture and
    // can be read after the run.
    host = std::make_unique<DesktopHost>(options, std::move(display), &audio);
  }
  // The host goes first, while the scene and the audio object it was given still exist; the
  // Director is then emptied for the next test.
  void TearDown() override {
    host.reset();
    layer = nullptr;
    Director::shared().reset();
  }

  LifecycleAudio audio;
  engine::RefPtr<FingerLayer> layer;
  std::unique_ptr<DesktopHost> host;
};

// The events are queued before run() and handled inside it. The Director stops before the sound is
// paused and starts again before it is resumed, as the suffixes show.
TEST_F(DesktopHostTest, FocusLossIsBackgroundAndFocusIsForeground) {
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"pause music (stopped)", "pause effects (stopped)",
                                                   "resume music (running)", "resume effects (running)"}));
  EXPECT_TRUE(Director::shared().isAnimating());
  EXPECT_EQ(audio.effects, 0) << "--mute";
  EXPECT_EQ(audio.music, 0);
}

// The 400 x 400 surface shows a 225 x 400 phone screen from x 87: its
// centre is the design centre, and x 5% of the surface is letterbox.
TEST_F(DesktopHostTest, FingersMapThroughTheLetterbox) {
  pushFingerDown(0.5f, 0.5f, 1);
  // 5% of 400 is pixel 20, left of the screen's edge at 87, so this finger must be dropped and
  // only two touches arrive.
  pushFingerDown(0.05f, 0.5f, 2);
  pushFingerDown(0.5f, 0.0f, 3);
  EXPECT_EQ(host->run(), 0);
  // One more step by hand, so touches still queued when the frames are over reach the layer before
  // the checks.
  Director::shared().step();
  ASSERT_EQ(layer->began.size(), 2u);
  EXPECT_NEAR(layer->began[0].x, 320, 2);
  EXPECT_NEAR(layer->began[0].y, 568, 2);
  // Game coordinates grow upwards, so the top of the surface, 0, becomes the full height of 1136.
  EXPECT_NEAR(layer->began[1].y, 1136, 2) << "the screen's top edge";
}

TEST_F(DesktopHostTest, FingersHeldWhenFocusGoesAreCancelled) {
  // Pixels 160 and 240, both inside the phone screen, so both fingers count as held when the focus
  // goes.
  pushFingerDown(0.4f, 0.5f, 1);
  pushFingerDown(0.6f, 0.5f, 2);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(host->run(), 0);
  Director::shared().step();
  EXPECT_EQ(layer->began.size(), 2u);
  EXPECT_EQ(layer->cancelled, 2u);
}

TEST_F(DesktopHostTest, TheFrameHookRunsOnceAFrameBeforeTheDraw) {
  int calls = 0;
  host->setFrameHook([&calls] { ++calls; });
  EXPECT_EQ(host->run(), 0);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace desktop
