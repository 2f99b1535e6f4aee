// A list button inside a scroll view fires on an unmoved tap only.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/StepDriver.h"
#include "game/core/Geometry.h"
#include "game/core/MyMenu.h"

namespace quillop {
namespace {

using namespace engine;

class MyMenuInAList : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    auto scene = Scene::create();
    list = ScrollView::create({640, 1136});
    list->setDirection(ScrollDirection::Horizontal);
    // The content is twice as wide as the view, which gives the list room to scroll sideways.
    list->getContainer()->setContentSize({1280, 1136});
    auto item = MenuItem::create([this](MenuItem*) { ++taps; });
    item->setContentSize({150, 150});
    item->setPosition(320, 568);
    list->getContainer()->addChild(MyMenu::createWithArray({item}));
    scene->addChild(list);
    Director::shared().runWithScene(scene);
  }
  void TearDown() override { Director::shared().reset(); }

  RefPtr<ScrollView> list;
  StepDriver driver;
  int taps = 0;
};

// One point of movement is already a drag: the button stays silent, and the offset of 1 shows that
// the list took the touch and followed it. The steps between the events let each one be handled in
// a frame of its own.
TEST_F(MyMenuInAList, ATouchThatMovedOnePointDoesNotActivate) {
  driver.down(0, {320, 568});
  driver.step();
  driver.move(0, {321, 568});
  driver.step();
  driver.up(0, {321, 568});
  driver.step();
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(list->getContentOffset().x, 1);
}

// The counterpart to the drag: a touch at the same place without movement must fire the button,
// exactly once.
TEST_F(MyMenuInAList, AnUnmovedTapActivatesOnce) {
  driver.tap({320, 568});
  EXPECT_EQ(taps, 1);
}

// A 3-4-5 triangle has a whole-number result that a float holds exactly, so plain equality is
// enough.
TEST(Geometry, DistanceOfPoints) { EXPECT_EQ(distanceOfPoints({0, 0}, {3, 4}), 5.0f); }

}  // namespace
}  // namespace quillop
