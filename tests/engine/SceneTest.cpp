// The director's screen model and scene changes, and the node tree: z-order,
// tags, removal during walks, stage hooks, coordinate conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Layer.h"

namespace engine::testing {
namespace {

// Runs the director and the node tree against exact expected results. The screen cases feed frame
// sizes through a parameterised test, the scene-change tests compare a journal of strings, and the
// tree tests read order, boxes and converted points back from the nodes. JournalLayer writes from
// its destructor as well as from its stage hooks, so a journal has to outlive the layers that
// refer to it. A requested scene takes over at the end of a step, which is why those tests call
// step() before they look for its entry.
struct ScreenCase {
  Size pixels;
  Size visible;
  Vec2 origin;
};

// Needs no running scene, so it does without EngineTest; the director is shared, and the reset
// keeps one case's frame size out of the next test.
class VisibleArea : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void TearDown() override { Director::shared().reset(); }
};

// The larger of the two pixel-to-design ratios sets the scale, and what overflows is cut equally
// on both sides. For 800 x 1280 the ratios are 1.25 and about 1.127, so 1.25 wins: 640 x 1024
// stays visible, and half of the missing 112 gives the origin y of 56.
TEST_P(VisibleArea, NoBorderPolicyCentresTheVisibleRectangle) {
  const ScreenCase& c = GetParam();
  Director& d = Director::shared();
  d.setFrameSize(c.pixels);
  EXPECT_NEAR(d.getVisibleSize().width, c.visible.width, 0.01);
  EXPECT_NEAR(d.getVisibleSize().height, c.visible.height, 0.01);
  EXPECT_NEAR(d.getVisibleOrigin().x, c.origin.x, 0.01);
  EXPECT_NEAR(d.getVisibleOrigin().y, c.origin.y, 0.01);
  EXPECT_EQ(d.getWinSize(), Size(640, 1136));
  // The screen's top-left pixel is the visible area's top-left corner.
  const Vec2 topLeft = d.screenToDesign({0, 0});
  EXPECT_NEAR(topLeft.x, c.origin.x, 0.01);
  // Screen y grows downwards and design y upwards, so pixel row 0 maps to the upper edge: 56 +
  // 1024 = 1080 on the 800 x 1280 screen.
  EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 0.01);
}

// In the first three screens the height decides the scale and the sides are cut; in the last three
// the width decides and top and bottom are cut.
INSTANTIATE_TEST_SUITE_P(
    Screens, VisibleArea,
    ::testing::Values(ScreenCase{{720, 1280}, {639, 1136}, {0.5f, 0}},
                      ScreenCase{{1080, 1920}, {639, 1136}, {0.5f, 0}},
                      ScreenCase{{1080, 2160}, {568, 1136}, {36, 0}},
                      ScreenCase{{800, 1280}, {640, 1024}, {0, 56}},
                      ScreenCase{{640, 960}, {640, 960}, {0, 88}},
                      ScreenCase{{768, 1024}, {640, 853.33f}, {0, 141.33f}}));

// Records stage hooks and timer firings into a shared journal.
class JournalLayer : public Layer {
 public:
  JournalLayer(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  ~JournalLayer() override { journal_.push_back(name_ + " destroyed"); }
  // Writes after the base call, which is where the children enter, so a child's entry precedes its
  // parent's.
  void onEnter() override {
    Layer::onEnter();
    journal_.push_back(name_ + " enter");
  }
  // Writes before the base call, so here the parent's entry comes first.
  void onExit() override {
    journal_.push_back(name_ + " exit");
    Layer::onExit();
  }
  void ping(float) { journal_.push_back(name_ + " timer"); }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class SceneChange : public EngineTest {
 protected:
  // The scene holds the only reference to its layer, so letting go of the scene shows up in the
  // journal as "destroyed".
  RefPtr<Scene> sceneWith(const std::string& name) {
    auto s = Scene::create();
    s->addChild(makeRef<JournalLayer>(name, journal));
    return s;
  }
  // A fixture member rather than a local: TearDown() lets go of the scenes while this still
  // exists, so late "destroyed" entries have a place to go.
  std::vector<std::string> journal;
};

TEST_F(SceneChange, OldSceneLeavesAndIsDestroyedBeforeTheNewOneEnters) {
  Director::shared().replaceScene(sceneWith("old"));
  step();
  // Drops "old enter", leaving just what the second change writes.
  journal.clear();
  Director::shared().replaceScene(sceneWith("new"));
  EXPECT_TRUE(journal.empty());  // nothing happens until the step ends
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"old exit", "old destroyed", "new enter"}));
}

TEST_F(SceneChange, TheLastRequestInAStepWinsAndTheOthersAreNeverEntered) {
  Director::shared().replaceScene(sceneWith("first"));
  Director::shared().replaceScene(sceneWith("second"));
  // The second request lets go of the first scene at once, before any step.
  EXPECT_EQ(journal, std::vector<std::string>{"first destroyed"});
  step();
  EXPECT_EQ(journal, (std::vector<std::string>{"first destroyed", "second enter"}));
}

TEST_F(SceneChange, NothingOfTheOldSceneFiresAfterTheChange) {
  auto old = sceneWith("old");
  auto* layer = static_cast<JournalLayer*>(old->getChildren().front().get());
  layer->scheduleOnce(&JournalLayer::ping, 0.1f);
  layer->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] { journal.push_back("old action"); })}));
  Director::shared().replaceScene(old);
  old = nullptr;
  step(5);
  // The old scene enters at the end of step 1, so its 0.1 s timer, due after six steps, has
  // counted four by now. It counts a fifth in the step that ends with the change, and must then be
  // gone one step before it is due.
  Director::shared().replaceScene(sceneWith("new"));
  step(20);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "old timer"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "old action"), 0);
}

TEST_F(SceneChange, ACallbackMayReplaceTheSceneThatRunsIt) {
  auto old = sceneWith("old");
  old->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] {
                                     Director::shared().replaceScene(sceneWith("new"));
                                   })}));
  Director::shared().replaceScene(old);
  // From here the director alone keeps the scene alive, including while its own callback asks for
  // the replacement.
  old = nullptr;
  step(10);
  EXPECT_EQ(journal.back(), "new enter");
}

TEST_F(SceneChange, AScenePreparedButNeverRunIsDestroyedCleanly) {
  {
    auto prepared = sceneWith("prepared");
    // With no delay this would fire in the first step below if the timer could outlast its scene.
    prepared->getChildren().front()->scheduleOnce(&JournalLayer::ping, 0);
  }
  step(3);
  EXPECT_EQ(journal, std::vector<std::string>{"prepared destroyed"});
}

TEST_F(SceneChange, AStoppedFrameLoopDoesNotAdvanceGameTime) {
  auto layer = makeRef<JournalLayer>("layer", journal);
  scene->addChild(layer);
  layer->scheduleOnce(&JournalLayer::ping, 0.1f);
  step(3);
  // 0.1 s takes six steps. Three are counted before the stop, the 100 while stopped add none, and
  // two more make five, so the timer is due in the single step after that.
  Director::shared().stopAnimation();
  step(100);
  Director::shared().startAnimation();
  step(2);
  EXPECT_EQ(journal, std::vector<std::string>{"layer enter"});
  step(1);
  EXPECT_EQ(journal.back(), "layer timer");
}

// --- the node tree ---

class NodeTree : public EngineTest {
 protected:
  RefPtr<Node> child(int tag, int z = 0) {
    auto n = Node::create();
    scene->addChild(n, z, tag);
    return n;
  }
  std::vector<int> tagsInDrawOrder() const {
    std::vector<int> tags;
    for (const auto& c : scene->getChildren()) tags.push_back(c->getTag());
    return tags;
  }
};

TEST_F(NodeTree, ChildrenDrawByZThenByArrival) {
  child(1, 0);
  child(2, 5);
  child(3, 0);
  child(4, -1);
  EXPECT_EQ(tagsInDrawOrder(), (std::vector<int>{4, 1, 3, 2}));
}

TEST_F(NodeTree, ReorderPutsTheChildOnTopOfEqualZSiblings) {
  auto background = child(1, 0);
  auto cup = child(2, 5);
  child(3, 0);
  // A reordered child counts as the latest arrival at its new z, so the cup lands after tag 3
  // although it was added before it.
  scene->reorderChild(cup, 0);
  EXPECT_EQ(tagsInDrawOrder(), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(cup->getZOrder(), 0);
}

TEST_F(NodeTree, DefaultTagMatchesNoGameRule) {
  auto n = Node::create();
  EXPECT_EQ(n->getTag(), kTagInvalid);
  // Being negative and not -100, the default cannot be mistaken for a tag of zero or above, or for
  // -100.
  EXPECT_LT(n->getTag(), 0);
  EXPECT_NE(n->getTag(), -100);
}

TEST_F(NodeTree, RemovingEveryTaggedChildDuringAWalkOverACopy) {
  for (int i = 0; i < 6; ++i) child(i % 2 ? 100 : 7);
  // Removal changes the scene's own list, which would upset a loop running over it. The copy also
  // holds references, so removed nodes stay valid until the walk is done.
  std::vector<RefPtr<Node>> snapshot = scene->getChildren();
  for (auto& c : snapshot) {
    if (c->getTag() == 100) c->removeFromParent();
  }
  EXPECT_EQ(tagsInDrawOrder(), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(scene->getChildByTag(100), nullptr);
}

TEST_F(NodeTree, EnteringRunsParentsHookBeforeChildrenAndLeavingAfter) {
  std::vector<std::string> journal;
  auto parent = makeRef<JournalLayer>("parent", journal);
  parent->addChild(makeRef<JournalLayer>("child", journal));
  scene->addChild(parent);
  EXPECT_TRUE(parent->isRunning());
  scene->removeChild(parent);
  EXPECT_FALSE(parent->isRunning());
  EXPECT_EQ(journal, (std::vector<std::string>{"child enter", "parent enter", "parent exit", "child exit"}));
}

TEST_F(NodeTree, BoundingBoxFollowsAnchorScaleAndRotation) {
  auto n = Node::create();
  n->setContentSize({100, 50});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 300);
  // The anchor is the centre, so the corner is (200 - 50, 300 - 25). Doubling the x scale moves
  // the left edge to 200 - 100 and leaves the height alone.
  EXPECT_EQ(n->boundingBox(), Rect(150, 275, 100, 50));
  n->setScaleX(2);
  EXPECT_EQ(n->boundingBox(), Rect(100, 275, 200, 50));
  n->setScaleX(1);
  n->setRotation(90);
  const Rect r = n->boundingBox();
  // A quarter turn about the centre swaps the sides: 200 - 25 = 175 and 300 - 50 = 250.
  EXPECT_NEAR(r.origin.x, 175, 1e-3);
  EXPECT_NEAR(r.origin.y, 250, 1e-3);
  EXPECT_NEAR(r.size.width, 50, 1e-3);
  EXPECT_NEAR(r.size.height, 100, 1e-3);
}

TEST_F(NodeTree, PositiveRotationTurnsClockwise) {
  auto n = Node::create();
  n->setRotation(90);
  // A point to the right of the anchor ends up below it.
  const Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST_F(NodeTree, ConversionsRoundTripThroughANestedChain) {
  auto body = Node::create();
  body->setPosition(320, 200);
  body->setRotation(30);
  body->setContentSize({100, 300});
  body->setAnchorPoint({0.5f, 0});
  auto arm = Node::create();
  arm->setPosition(50, 280);
  arm->setRotation(-75);
  arm->setScaleX(0.5f);
  arm->setScaleY(2);
  body->addChild(arm);
  // Turns and unequal scales on two levels make the order of the inverse steps matter; undoing
  // them in the wrong order would miss the starting point.
  scene->addChild(body);
  const Vec2 local(12, -7);
  const Vec2 world = arm->convertToWorldSpace(local);
  const Vec2 back = arm->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);
  // Children sit relative to the parent's content origin, whatever its anchor.
  const Vec2 armOrigin = body->convertToWorldSpace(arm->getPosition());
  EXPECT_NEAR(arm->convertToWorldSpace({0, 0}).x, armOrigin.x, 1e-3);
  EXPECT_NEAR(arm->convertToWorldSpace({0, 0}).y, armOrigin.y, 1e-3);
}

TEST_F(NodeTree, MovingToAnotherParentKeepsTheOnScreenPlace) {
  auto from = Node::create();
  from->setPosition(100, 100);
  auto to = Node::create();
  to->setPosition(300, 50);
  to->setScale(0.5f);
  scene->addChild(from);
  scene->addChild(to);
  auto brief = Node::create();
  brief->setPosition(20, 30);
  from->addChild(brief);
  const Vec2 before = brief->convertToWorldSpace({0, 0});
  Node* raw = brief.get();
  brief = nullptr;  // only the tree holds it while it moves
  // Leaving the old parent would drop the last reference, so the move itself has to keep the node
  // alive until the new parent holds it. Its place (120, 130) in the scene becomes (-360, 160)
  // under a parent at (300, 50) with scale 0.5.
  raw->moveToParentKeepingPlace(to, 3);
  EXPECT_EQ(raw->getParent(), to.get());
  EXPECT_EQ(raw->getZOrder(), 3);
  const Vec2 after = to->convertToWorldSpace(raw->getPosition());
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_NEAR(after.y, before.y, 1e-3);
  EXPECT_TRUE(raw->isRunning());
}

TEST_F(NodeTree, NotificationsReachTheirObservers) {
  NotificationCenter& center = Director::shared().notificationCenter();
  int seen = 0;
  center.addObserver(this, "event_come_to_foreground", [&] { ++seen; });
  center.post("event_come_to_foreground");
  center.post("other");
  center.removeObserver(this, "event_come_to_foreground");
  center.post("event_come_to_foreground");
  EXPECT_EQ(seen, 1);
  // Posts are counted by name whether or not anyone observes, so the one after the removal counts
  // too.
  EXPECT_EQ(center.postCount("event_come_to_foreground"), 2);
}

}  // namespace
}  // namespace engine::testing
