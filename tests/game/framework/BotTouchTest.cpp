/*
 * Plays a bot's finger against a layer that logs touches. The finger's moves and lifts pass
 * through the engine's touch dispatcher as the driver steps, and reach the log as a phase and a
 * whole x coordinate. Comparing the complete list catches missing, repeated and misordered events
 * alike.
 */
#include "game/framework/BotTouch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop {
namespace {

// Takes every touch and writes down what reaches it.
class TouchLog : public engine::Layer {
 public:
  void registerWithTouchDispatcher() override {
    engine::Director::shared().touchDispatcher().addTargetedDelegate(this, this, 0, true);
  }
  bool touchBegan(engine::Touch* touch) override { return note("began", touch); }
  void touchMoved(engine::Touch* touch) override { note("moved", touch); }
  void touchEnded(engine::Touch* touch) override { note("ended", touch); }

  std::vector<std::string> events;

 private:
  // Returning true lets touchBegan claim the touch, so that its later moves and end are delivered
  // here too.
  bool note(const char* phase, engine::Touch* touch) {
    events.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(touch->getLocation().x)));
    return true;
  }
};

class BotFingerTest : public testing::FrameworkTest {};

TEST_F(BotFingerTest, PutsDownOnceSlidesAndLiftsWhereItLastWas) {
  auto scene = engine::Scene::create();
  auto log = engine::RefPtr<TouchLog>(new TouchLog());
  log->setTouchEnabled(true);
  scene->addChild(log);
  show(scene);

  BotFinger finger(1000);
  EXPECT_FALSE(finger.isDown());
  finger.moveTo({100, 50});
  driver.step();
  finger.moveTo({140, 50});
  driver.step();
  // A move and a lift before the same step must both arrive, the move first.
  finger.moveTo({180, 50});
  finger.lift();
  driver.step();
  // The finger is already up, so this second lift must add no event.
  finger.lift();
  driver.step();
  EXPECT_FALSE(finger.isDown());
  EXPECT_EQ(log->events, (std::vector<std::string>{"began 100", "moved 140", "moved 180", "ended 180"}));
}

}  // namespace
}  // namespace quillop
