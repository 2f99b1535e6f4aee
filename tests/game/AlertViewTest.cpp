// The message box: what its buttons report, that it closes itself once, and
// that nothing beneath it reacts while it shows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/core/AlertView.h"
#include "tests/game/layout/LaidOutItems.h"

namespace quillop {
namespace {

using namespace engine;

// Keeps each report in the order it arrives, as two lists of equal length, so a test can compare a
// whole list and catch a second, unwanted report.
class Recorder : public AlertViewDelegate {
 public:
  void alertViewClickedButtonAtIndex(AlertView* view, int index) override {
    indexes.push_back(index);
    // The parent is read inside the callback, so a report sent while the box is still on its layer
    // can be told from one sent after it has closed.
    stillShown.push_back(view->getParent() != nullptr);
  }
  std::vector<int> indexes;
  std::vector<bool> stillShown;
};

class AlertViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    auto recording = std::make_unique<RecordingAudio>();
    // The plain pointer is taken before the next line moves ownership into Audio; afterwards the
    // unique_ptr is empty.
    sound = recording.get();
    Audio::install(std::move(recording));
    screen = Layer::create();
    // A button as large as the 640 by 1136 screen lies under the box, so a tap that gets through
    // at whatever place is counted in tapsBelow.
    auto under = MenuItem::create([this](MenuItem*) { ++tapsBelow; });
    under->setContentSize({640, 1136});
    under->setPosition(320, 568);
    screen->addChild(Menu::create({under}));
    auto scene = Scene::create();
    scene->addChild(screen);
    Director::shared().runWithScene(scene);
  }
  void TearDown() override {
    screen = nullptr;
    Director::shared().reset();
    Audio::install(nullptr);
  }
  // The layer's child list holds the box after this returns, so the returned pointer must not be
  // used once the box has closed.
  AlertView* show(AlertViewDelegate* delegate, int type) {
    auto alert = AlertView::create("tips_title_tips.png", "Not enough coins!", delegate, type);
    screen->addChild(alert, 1000);
    return alert.get();
  }
  size_t alertsShown() const {
    size_t n = 0;
    // The comparison adds 1 for a child that is an AlertView and 0 for others, such as the menu
    // underneath.
    for (const auto& child : screen->getChildren()) n += dynamic_cast<AlertView*>(child.get()) != nullptr;
    return n;
  }

  RefPtr<Layer> screen;
  RecordingAudio* sound = nullptr;
  StepDriver driver;
  int tapsBelow = 0;
};

struct ButtonCase {
  int type;
  Vec2 button;
  int index;
};

class AlertButtons : public AlertViewTest, public ::testing::WithParamInterface<ButtonCase> {};

// Comparing with one-element lists proves exactly one report, made while the box was still shown;
// the box must be gone once the tap is over.
TEST_P(AlertButtons, ReportTheirIndexThenClose) {
  Recorder delegate;
  show(&delegate, GetParam().type);
  driver.tap(GetParam().button);
  EXPECT_EQ(delegate.indexes, std::vector<int>{GetParam().index});
  EXPECT_EQ(delegate.stillShown, std::vector<bool>{true});
  EXPECT_EQ(alertsShown(), 0u);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
  EXPECT_EQ(tapsBelow, 0);
}

// Type 7 is passed as a bare number and must answer at {450, 338} with index 1, just as the NoYes
// box does.
INSTANTIATE_TEST_SUITE_P(Types, AlertButtons,
                         ::testing::Values(ButtonCase{AlertViewTypeOk, {320, 338}, 0},
                                           ButtonCase{AlertViewTypeNoYes, {190, 338}, 0},
                                           ButtonCase{AlertViewTypeNoYes, {450, 338}, 1},
                                           ButtonCase{7, {450, 338}, 1}));

TEST_F(AlertViewTest, WithoutADelegateItOnlyCloses) {
  show(nullptr, AlertViewTypeOk);
  driver.tap({320, 338});
  EXPECT_EQ(alertsShown(), 0u);
}

TEST_F(AlertViewTest, TapsBesideItsButtonsReachNothingBeneath) {
  Recorder delegate;
  show(&delegate, AlertViewTypeNoYes);
  driver.tap({320, 900});
  driver.tap({40, 40});
  EXPECT_EQ(tapsBelow, 0);
  EXPECT_TRUE(delegate.indexes.empty());
  EXPECT_EQ(alertsShown(), 1u);
  driver.tap({450, 338});
  // The same tap at {40, 40} was swallowed before; now that the box is closed it must reach the
  // button beneath, which shows that the box was what blocked it.
  driver.tap({40, 40});
  EXPECT_EQ(tapsBelow, 1);
}

TEST_F(AlertViewTest, OnANarrowPhoneTheBoxShrinksToTheWidthAndItsButtonsStillAnswer) {
  // The frame is narrowed before the box is made, and the visible edges are read after that, so
  // box and limits belong to the same screen size.
  Director::shared().setFrameSize({487, 1136});
  Recorder delegate;
  show(&delegate, AlertViewTypeNoYes);
  const float left = Director::shared().getVisibleOrigin().x;
  const float right = left + Director::shared().getVisibleSize().width;
  const testing::LaidOutScreen laid = testing::layOut(screen.get());
  ASSERT_EQ(laid.items.size(), 3u) << "the text and two buttons";
  Vec2 yes;
  for (const auto& item : laid.items) {
    EXPECT_GE(item.box.minX(), left) << item.name;
    EXPECT_LE(item.box.maxX(), right) << item.name;
    // The tap goes to the centre found in the layout, not to the fixed {450, 338} of the other
    // tests. If no item had this name, the tap would miss and the index check would fail.
    if (item.name == "tips_yes.png") yes = {item.box.midX(), item.box.midY()};
  }
  driver.tap(yes);
  EXPECT_EQ(delegate.indexes, std::vector<int>{1});
}

TEST_F(AlertViewTest, ShowsTheMessageInItsBox) {
  show(nullptr, AlertViewTypeOk);
  const std::string tree = StepDriver::dumpTree(Director::shared().getRunningScene());
  EXPECT_NE(tree.find("Not enough coins!"), std::string::npos) << tree;
}

}  // namespace
}  // namespace quillop
