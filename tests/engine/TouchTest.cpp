// Touch and tilt routing: precedence between scroll views, menus and layers,
// swallowing, multi-touch sets, changes during dispatch, pause and stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/MoveActions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// A layer that logs what reaches it. Targeted (priority 0, swallowing) or
// standard, as asked.
class ProbeLayer : public Layer {
 public:
  // The log is held by reference, so probes that share one vector interleave their entries in
  // delivery order; the vector has to outlive them.
  ProbeLayer(bool targeted, std::vector<std::string>& log, std::string name)
      : targeted_(targeted), log_(log), name_(std::move(name)) {
    // By now targeted_ is set from the initialiser list, so a registration made from inside this
    // call already reads the right flag.
    setTouchEnabled(true);
  }
  void registerWithTouchDispatcher() override {
    if (targeted_) {
      Director::shared().touchDispatcher().addTargetedDelegate(this, this, 0, true);
    } else {
      Layer::registerWithTouchDispatcher();
    }
  }
  bool touchBegan(Touch* t) override {
    log_.push_back(name_ + " began " + std::to_string(t->getId()));
    // The entry is logged before the switch-off, and the touch is still claimed with true, so a
    // missing "ended" can only come from the layer no longer listening.
    if (switchOffInBegan) setTouchEnabled(false);
    return true;
  }
  void touchEnded(Touch* t) override { log_.push_back(name_ + " ended " + std::to_string(t->getId())); }
  void touchCancelled(Touch* t) override { log_.push_back(name_ + " cancelled " + std::to_string(t->getId())); }
  void touchesBegan(const TouchSet& set) override { log_.push_back(name_ + " began set of " + std::to_string(set.size())); }
  void touchesEnded(const TouchSet& set) override { log_.push_back(name_ + " ended set of " + std::to_string(set.size())); }
  void didAccelerate(const Acceleration& a) override { log_.push_back(name_ + " tilt " + std::to_string(a.x)); }

  bool switchOffInBegan = false;

 private:
  bool targeted_;
  std::vector<std::string>& log_;
  std::string name_;
};

class TouchTest : public EngineTest {
 protected:
  RefPtr<ProbeLayer> probe(bool targeted, const std::string& name) {
    auto p = makeRef<ProbeLayer>(targeted, log, name);
    scene->addChild(p);
    return p;
  }
  // A 100 x 100 button at `at` that logs its name when activated.
  RefPtr<MenuItemSprite> button(Vec2 at, const std::string& name, bool withCallback = true) {
    auto image = Sprite::createWithTexture(Texture::createWithPixels(1, 1, {255, 255, 255, 255}, false));
    image->setScale(100);
    auto holder = Node::create();
    holder->setContentSize({100, 100});
    // The lambda copies the name but reaches the log through the fixture. Without a callback the
    // item gets an empty MenuCallback, which lets a test see whether it still takes touches.
    auto item = MenuItemSprite::create(holder, nullptr,
                                       withCallback ? MenuCallback([this, name](MenuItem*) { log.push_back(name); })
                                                    : MenuCallback());
    item->setPosition(at);
    return item;
  }
  RefPtr<Menu> menuWith(std::vector<RefPtr<MenuItem>> items, Node* parent = nullptr) {
    auto m = Menu::create(items);
    (parent ? parent : scene.get())->addChild(m);
    return m;
  }
  std::vector<std::string> log;
};

// The layer would claim both taps. The first one logs only "pause", so the menu was asked before
// it and kept the touch; the second misses the button and falls through to the layer.
TEST_F(TouchTest, MenusComeBeforeASwallowingLayerAtPriorityZero) {
  probe(true, "game");
  menuWith({button({50, 50}, "pause")});
  driver.tap({50, 50});
  driver.tap({400, 400});
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "game began 0", "game ended 0"}));
}

// The button "ok" spans y 288 to 388, so the first tap hits both items and the later menu wins.
// The second tap, at y 900, hits only the mask. It logs nothing, and the silence of the standard
// layer shows that the mask kept the touch.
TEST_F(TouchTest, TheLaterMenuGoesFirstAndAnItemWithoutCallbackStillTakesTheTouch) {
  auto mask = button({320, 568}, "mask", false);
  mask->setScale(10);  // covers the screen
  menuWith({mask});
  menuWith({button({320, 338}, "ok")});
  auto under = probe(false, "screen below");
  driver.tap({320, 338});
  driver.tap({50, 900});
  EXPECT_EQ(log, std::vector<std::string>{"ok"});
}

// A screen with a scrolling list, a button and a game layer, and a dialog
// with an OK button that may open over it.
class ModalTest : public TouchTest {
 protected:
  // All of these are added before a test opens a dialog, so each dialog is newer than everything
  // it has to block.
  void SetUp() override {
    TouchTest::SetUp();
    list = ScrollView::create({640, 1136});
    list->setDirection(ScrollDirection::Vertical);
    // Content of 4000 in a view 1136 high leaves 2864 to scroll, so a drag that gets through shows
    // up as a changed offset.
    list->getContainer()->setContentSize({640, 4000});
    scene->addChild(list);
    menuWith({button({50, 50}, "below")});
    probe(true, "game");
    probe(false, "standard");
  }
  // The returned reference lets a test move the dialog, remove it or end its modality. With a
  // parent given, the button position counts from that parent.
  RefPtr<Layer> openDialog(const std::string& name, Node* parent = nullptr) {
    auto dialog = Layer::create();
    dialog->setModal(true);
    menuWith({button({320, 338}, name + " ok")}, dialog);
    (parent ? parent : scene.get())->addChild(dialog);
    return dialog;
  }
  RefPtr<ScrollView> list;
};

// Each touch has a taker beneath: the drag would scroll the list, the tap at (50, 50) would press
// "below", and the game layer would claim what the menus leave. Only the dialog's own button may
// log.
TEST_F(ModalTest, ADialogKeepsEveryNewTouchFromWhatLiesBeneathIt) {
  auto dialog = openDialog("dialog");
  driver.drag({320, 900}, {320, 500}, 0.5f);
  driver.tap({50, 50});
  driver.tap({320, 338});
  EXPECT_EQ(list->getContentOffset(), Vec2(0, 0));
  EXPECT_EQ(log, std::vector<std::string>{"dialog ok"});
}

// The tap is kept by the "below" button. The drag both moves the list and gives the game layer its
// began and ended entries, so a scrolling list does not hide the touch from a targeted layer. That
// layer swallows it, hence nothing from "standard".
TEST_F(ModalTest, WhenTheDialogLeavesTheScreenBeneathTakesTouchesAgain) {
  auto dialog = openDialog("dialog");
  dialog->removeFromParent();
  driver.tap({50, 50});
  driver.drag({320, 900}, {320, 500}, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"below", "game began 0", "game ended 0"}));
  EXPECT_NE(list->getContentOffset(), Vec2(0, 0));
}

TEST_F(ModalTest, TheNewestDialogWinsEvenOverTheDialogItStandsIn) {
  auto prompt = openDialog("prompt");
  auto alert = openDialog("alert", prompt);
  // Moves the alert's button to y 338 + 300 = 638, apart from the prompt's button at 338, so that
  // the two can be tapped separately.
  alert->setPosition(0, 300);
  driver.tap({320, 338});
  driver.tap({320, 638});
  // The first tap at y 338 was blocked by the alert and logged nothing. Once the alert is no
  // longer modal, though still on stage, the same tap reaches the prompt it stands in.
  alert->setModal(false);
  driver.tap({320, 338});
  EXPECT_EQ(log, (std::vector<std::string>{"alert ok", "prompt ok"}));
}

// Both downs are queued before a single step, which makes them one event. Touches 3 and 4 are
// claimed one by one by the swallowing layer, so the standard layer gets no second set.
TEST_F(TouchTest, TwoFingersInOneEventAreOneSetForStandardAndTwoCallsForTargeted) {
  auto standard = probe(false, "standard");
  driver.down(1, {10, 10});
  driver.down(2, {600, 600});
  step();
  auto targeted = probe(true, "targeted");
  driver.down(3, {10, 10});
  driver.down(4, {600, 600});
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"standard began set of 2", "targeted began 3", "targeted began 4"}));
}

// The button claims touch 1, which leaves touch 2 alone in the set. The button logs nothing
// because its finger is never lifted.
TEST_F(TouchTest, SwallowedTouchesAreTakenOutOfTheStandardSet) {
  menuWith({button({50, 50}, "hud")});
  probe(false, "standard");
  driver.down(1, {50, 50});
  driver.down(2, {600, 600});
  step();
  EXPECT_EQ(log, std::vector<std::string>{"standard began set of 1"});
}

TEST_F(TouchTest, SwitchingOffInsideBeganDeliversNoEndedAndDoesNotCrash) {
  auto p = probe(true, "game");
  p->switchOffInBegan = true;
  driver.tap({10, 10});
  driver.tap({10, 10});
  EXPECT_EQ(log, std::vector<std::string>{"game began 0"});
}

TEST_F(TouchTest, ADelegateAddedDuringDispatchJoinsFromTheNextEvent) {
  struct Spawner : ProbeLayer {
    using ProbeLayer::ProbeLayer;
    std::function<void()> onBegan;
    bool touchBegan(Touch* t) override {
      // Emptying onBegan before the call makes the spawn happen once, so the second tap does not
      // add another "late" layer.
      if (onBegan) std::exchange(onBegan, nullptr)();
      // The base class is called for its log entry only; false is returned in place of its true,
      // so the touch goes on to later delegates and "first" gets no ended.
      ProbeLayer::touchBegan(t);
      return false;
    }
  };
  auto first = makeRef<Spawner>(true, log, "first");
  // "first" leaves the first tap unclaimed, so "late" would have logged it had it joined the
  // running dispatch. It appears only with the second tap.
  first->onBegan = [this] { probe(true, "late"); };
  scene->addChild(first);
  driver.tap({10, 10});
  driver.tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"first began 0", "late began 0", "late ended 0"}));
}

// Of three taps only the last is logged: the first falls in the pause, the second while the layer
// is off stage. The local reference keeps the layer alive between removal and return.
TEST_F(TouchTest, APausedOrOffStageLayerGetsNoTouches) {
  auto p = probe(true, "game");
  p->pauseSchedulerAndActions();
  driver.tap({10, 10});
  p->resumeSchedulerAndActions();
  scene->removeChild(p, false);
  driver.tap({10, 10});
  scene->addChild(p);
  driver.tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"game began 0", "game ended 0"}));
}

// The menu claims touch 1 and the layer touch 2, so each cancel goes to a different claimer. The
// missing "pause" shows that a cancel on top of the button does not count as a release there.
TEST_F(TouchTest, ACancelledTouchReachesItsClaimerAndActivatesNoMenuItem) {
  auto p = probe(true, "game");
  menuWith({button({50, 50}, "pause")});
  driver.down(1, {50, 50});
  driver.down(2, {300, 300});
  step();
  driver.cancel(1, {50, 50});
  driver.cancel(2, {300, 300});
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"game began 2", "game cancelled 2"}));
}

// The change runs on a finished menu just before the tap; activates tells whether the tap must
// then log exactly one "item".
struct MenuCase {
  const char* name;
  std::function<void(Menu&, MenuItem&)> change;
  bool activates;
};

class MenuRules : public TouchTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuRules, WhatTakesATap) {
  auto item = button({100, 100}, "item");
  auto m = menuWith({item});
  GetParam().change(*m, *item);
  driver.tap({100, 100});
  // Comparing the result of the comparison with the flag lets one body serve both outcomes.
  EXPECT_EQ(log == std::vector<std::string>{"item"}, GetParam().activates) << GetParam().name;
}

// In the "menu moved away" case the button lands at (400, 100) and spans x 350 to 450, so a tap at
// x 100 misses it.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuRules,
    ::testing::Values(MenuCase{"plain", [](Menu&, MenuItem&) {}, true},
                      MenuCase{"hidden item", [](Menu&, MenuItem& i) { i.setVisible(false); }, false},
                      MenuCase{"disabled item", [](Menu&, MenuItem& i) { i.setEnabled(false); }, false},
                      MenuCase{"hidden menu", [](Menu& m, MenuItem&) { m.setVisible(false); }, false},
                      MenuCase{"menu moved away", [](Menu& m, MenuItem&) { m.setPosition(300, 0); }, false},
                      MenuCase{"item scaled up to the finger", [](Menu&, MenuItem& i) {
                                 // Unscaled, the item would span 150 to 250 and miss the finger at
                                 // 100. Scaled by 3 it spans 50 to 350, so the hit test has to
                                 // take the item's own scale into account.
                                 i.setPosition(200, 200);
                                 i.setScale(3);
                               }, true}));

// A step after each call delivers began, moved and ended as separate events; the finger lifts 300
// points away from where it pressed.
TEST_F(TouchTest, AFingerThatSlidesOffTheItemActivatesNothing) {
  menuWith({button({100, 100}, "item")});
  driver.down(0, {100, 100});
  step();
  driver.move(0, {400, 400});
  step();
  driver.up(0, {400, 400});
  step();
  EXPECT_TRUE(log.empty());
}

// The item sits at 740 - 640 = 100 on screen. A hit test that ignored the container would look for
// it at 740 and miss the tap.
TEST_F(TouchTest, HitTestingFollowsEveryTransformOfTheMenusAncestors) {
  auto container = Node::create();
  container->setPosition(-640, 0);
  scene->addChild(container);
  menuWith({button({740, 100}, "item")}, container);
  driver.tap({100, 100});
  EXPECT_EQ(log, std::vector<std::string>{"item"});
}

TEST_F(TouchTest, AnItemCallbackMayRemoveTheDialogThatHoldsIt) {
  auto dialog = Layer::create();
  scene->addChild(dialog);
  Layer* raw = dialog.get();
  // The callback holds a raw pointer because a counted one would close a cycle from dialog to menu
  // to item and back, and the dialog would never be freed. It logs first, since the removal may
  // destroy the item and with it this lambda's captures.
  auto ok = MenuItemSprite::create(Node::create(), nullptr, [raw, this](MenuItem*) {
    log.push_back("closed");
    raw->removeFromParent();
  });
  ok->setContentSize({100, 100});
  ok->setPosition(320, 338);
  menuWith({ok}, dialog);
  // Dropping the local references leaves the scene as the dialog's owner, so the removal inside
  // the callback really puts the item's lifetime to the test.
  ok = nullptr;
  dialog = nullptr;
  driver.tap({320, 338});
  driver.tap({320, 338});
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TouchTest, ATapIsJudgedBeforeThatStepsActionsAndTimers) {
  // Notes at the moment of the touch where the watched node stands and whether the timer has
  // fired, so the test can tell what ran earlier in the same step.
  struct Judge : Layer {
    Node* watched = nullptr;
    bool timerFired = false;
    std::vector<float> seenX;
    std::vector<bool> seenTimer;
    void fire(float) { timerFired = true; }
    bool touchBegan(Touch*) override {
      seenX.push_back(watched->getPositionX());
      seenTimer.push_back(timerFired);
      return true;
    }
    void registerWithTouchDispatcher() override {
      Director::shared().touchDispatcher().addTargetedDelegate(this, this, 0, true);
    }
  };
  auto judge = makeRef<Judge>();
  auto mover = Node::create();
  judge->watched = mover;
  // Switched on after construction, when Judge's own registration override is in force; in a base
  // class constructor it would not be.
  judge->setTouchEnabled(true);
  scene->addChild(judge);
  scene->addChild(mover);
  mover->runAction(MoveBy::create(1, {60, 0}));
  judge->scheduleOnce(&Judge::fire, 0.1f);  // fires in step 6
  step(5);
  // Read between steps 5 and 6. If the action ran before the touch in step 6, the judge would see
  // a position already moved on.
  const float before = mover->getPositionX();
  driver.down(0, {1, 1});
  step();
  EXPECT_EQ(judge->seenX, std::vector<float>{before});
  EXPECT_EQ(judge->seenTimer, std::vector<bool>{false});
  // Proves that the timer did fire in that very step, so the false seen by the judge comes from
  // the order and not from a late timer.
  EXPECT_TRUE(judge->timerFired);
}

TEST_F(TouchTest, TiltReachesListeningLayersAtTheReadingInterval) {
  auto p = probe(false, "glass");
  p->setAccelerometerEnabled(true);
  p->setAccelerometerInterval(0.4f);
  driver.tilt(0.25, 0, -1);
  step(48);
  EXPECT_EQ(log, (std::vector<std::string>{"glass tilt 0.250000", "glass tilt 0.250000"}));
  log.clear();
  p->pauseSchedulerAndActions();
  step(48);
  p->resumeSchedulerAndActions();
  p->setAccelerometerEnabled(false);
  step(48);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
