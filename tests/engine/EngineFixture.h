// A fresh director with an empty running scene for every test, stepped on the
// fixed clock.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"

namespace engine::testing {

// The fixed step, float(1/60).
inline constexpr float kDt = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    scene = Scene::create();
    Director::shared().runWithScene(scene);
  }
  void TearDown() override {
    scene = nullptr;
    Director::shared().reset();
  }

  void step(int n = 1) { driver.step(n); }
  uint64_t stepCount() const { return Director::shared().getStepCount(); }

  RefPtr<Scene> scene;
  StepDriver driver;
};

}  // namespace engine::testing
