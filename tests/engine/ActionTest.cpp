// Action timing and end values on the fixed clock: exact ends, additive "by"
// actions, composites, frame animations, zero durations and call-backs that
// change their own node.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeOut.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// Shared helpers for the action tests. Nodes from addNode hang under the running scene, so their
// actions advance with each step of kDt, a sixtieth of a second: 0.5 s takes 30 steps.
class ActionTest : public EngineTest {
 protected:
  RefPtr<Node> addNode(Vec2 at = {}) {
    auto n = Node::create();
    n->setPosition(at);
    scene->addChild(n);
    return n;
  }
  // Steps until the node has no running action; returns the steps taken.
  int stepsUntilIdle(Node* n, int limit = 10000) {
    // The limit keeps an endless action from hanging the test: the count then comes back as the
    // limit and fails the caller's comparison.
    int steps = 0;
    while (n->numberOfRunningActions() > 0 && steps < limit) {
      step();
      ++steps;
    }
    return steps;
  }
  // A call-back that records the step it ran in.
  RefPtr<CallFunc> mark(std::vector<uint64_t>& into) {
    // The vector is captured by reference and must outlive the action. Stamps are the director's
    // step numbers, so the first step of a test is recorded as 1.
    return CallFunc::create([&into] { into.push_back(Director::shared().getStepCount()); });
  }
};

struct EndCase {
  const char* name;
  // A factory instead of a finished action, so the action is made inside the running test rather
  // than during static initialisation.
  std::function<RefPtr<Action>()> make;
  int steps;
  Vec2 position;
  float rotation;
  float scaleX;
  float scaleY;
};

class ActionEnds : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnds, FinishesOnTimeExactlyOnTarget) {
  const EndCase& c = GetParam();
  // The starting values are not the defaults, so a "by" action that ignored them, or a "to" action
  // that added to them, would end elsewhere. Floats are compared exactly: landing close to the
  // target is not enough.
  auto n = addNode({10, 20});
  n->setRotation(7);
  n->setScale(2);
  n->runAction(c.make());
  EXPECT_EQ(stepsUntilIdle(n), c.steps) << c.name;
  EXPECT_EQ(n->getPosition(), c.position) << c.name;
  EXPECT_EQ(n->getRotation(), c.rotation) << c.name;
  EXPECT_EQ(n->getScaleX(), c.scaleX) << c.name;
  EXPECT_EQ(n->getScaleY(), c.scaleY) << c.name;
}

// Step counts are seconds times 60, so 0.3 s gives 18, and an action shorter than a step still
// takes one. The scale by 0 needs 61 for its 1.0 s because sixty summed float steps fall just
// short. Expected sums such as 7 + 0.3f are left as float arithmetic so that rounding matches the
// exact comparison.
INSTANTIATE_TEST_SUITE_P(
    EveryTimedAction, ActionEnds,
    ::testing::Values(
        EndCase{"move to", [] { return MoveTo::create(0.5f, {333.3f, -71.7f}); }, 30, {333.3f, -71.7f}, 7, 2, 2},
        EndCase{"move by", [] { return MoveBy::create(0.5f, {0.1f, 0.7f}); }, 30, Vec2(10, 20) + Vec2(0.1f, 0.7f), 7, 2, 2},
        EndCase{"jump to", [] { return JumpTo::create(0.5f, {-1280, 568}, 100, 1); }, 30, {-1280, 568}, 7, 2, 2},
        EndCase{"jump to in 0.01 s", [] { return JumpTo::create(0.01f, {-1280, 568}, 0, 1); }, 1, {-1280, 568}, 7, 2, 2},
        EndCase{"jump by", [] { return JumpBy::create(0.3f, {5, 0}, 40, 2); }, 18, {15, 20}, 7, 2, 2},
        EndCase{"rotate to", [] { return RotateTo::create(0.2f, -90); }, 12, {10, 20}, -90, 2, 2},
        EndCase{"rotate by", [] { return RotateBy::create(0.2f, 0.3f); }, 12, {10, 20}, 7 + 0.3f, 2, 2},
        EndCase{"scale to per axis", [] { return ScaleTo::create(0.3f, 0.3f, 30); }, 18, {10, 20}, 7, 0.3f, 30},
        EndCase{"scale by", [] { return ScaleBy::create(0.4f, 0.1f); }, 24, {10, 20}, 7, 2 * 0.1f, 2 * 0.1f},
        EndCase{"scale by 0", [] { return ScaleBy::create(1.0f, 0); }, 61, {10, 20}, 7, 0, 0},
        EndCase{"ease in", [] { return EaseIn::create(MoveTo::create(0.3f, {1, 2}), 3); }, 18, {1, 2}, 7, 2, 2},
        EndCase{"ease in-out", [] { return EaseInOut::create(MoveTo::create(0.3f, {1, 2}), 3); }, 18, {1, 2}, 7, 2, 2},
        EndCase{"zero-length move", [] { return MoveTo::create(0, {4, 4}); }, 1, {4, 4}, 7, 2, 2},
        EndCase{"zero delay", [] { return DelayTime::create(0); }, 1, {10, 20}, 7, 2, 2},
        EndCase{"place", [] { return Place::create({-3, 9}); }, 1, {-3, 9}, 7, 2, 2}),
    [](const ::testing::TestParamInfo<EndCase>& info) {
      // googletest allows only letters, digits and underscores in these names, so "jump to in 0.01
      // s" becomes "jump_to_in_0_01_s". The cast is needed because isalnum is undefined for
      // negative char values.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(ActionTest, ByActionsStartedApartAddUp) {
  auto n = addNode({107, 0});
  n->runAction(MoveBy::create(0.3f, {213, 0}));
  // The second move joins after 6 of the first one's 18 steps, so the two overlap for 12. Each
  // must add its full distance without rounding loss: 107 + 213 + 213 = 533.
  step(6);
  n->runAction(MoveBy::create(0.3f, {213, 0}));
  stepsUntilIdle(n);
  EXPECT_EQ(n->getPositionX(), 533);
}

TEST_F(ActionTest, RotateByPlusFourThenMinusFourEndsExactlyOnZero) {
  auto n = addNode();
  n->runAction(Sequence::create({RotateBy::create(0.1f, 4), RotateBy::create(0.1f, -4)}));
  // 0.1 s is 6 steps, so this stops on the boundary between the two turns. The first must have
  // landed exactly on 4, or the return would miss 0.
  step(6);
  EXPECT_EQ(n->getRotation(), 4);
  stepsUntilIdle(n);
  EXPECT_EQ(n->getRotation(), 0);
}

TEST_F(ActionTest, MoveByAddsToMovesMadeMeanwhile) {
  auto n = addNode({0, 0});
  n->runAction(MoveBy::create(0.5f, {100, 0}));
  step(10);
  n->setPositionY(50);
  // Writes from outside while the move runs must survive, so the action may add only its own
  // progress to the current position: 1000 + 100 = 1100 across, and the 50 set for y stays.
  n->setPositionX(n->getPositionX() + 1000);
  stepsUntilIdle(n);
  EXPECT_EQ(n->getPosition(), Vec2(1100, 50));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestChild) {
  auto n = addNode();
  std::vector<uint64_t> done;
  n->runAction(Sequence::create(
      {Spawn::create({MoveTo::create(0.2f, {50, 0}), DelayTime::create(0.75f)}), mark(done)}));
  // Nothing moves before the first step; runAction by itself leaves the position alone.
  EXPECT_FLOAT_EQ(n->getPosition().x, 0);
  step(12);
  EXPECT_EQ(n->getPositionX(), 50);
  // The 12 steps already taken are added to get the step in which the spawn ended. The mark must
  // carry that same number, so the sequence moves on within the step, and a lone 0.75 s delay must
  // need equally many.
  const uint64_t spawnEnd = static_cast<uint64_t>(stepsUntilIdle(n)) + 12;
  auto alone = addNode();
  alone->runAction(DelayTime::create(0.75f));
  EXPECT_EQ(done, std::vector<uint64_t>{spawnEnd});
  EXPECT_EQ(static_cast<uint64_t>(stepsUntilIdle(alone)), spawnEnd);
}

TEST_F(ActionTest, TheSameInstanceRunsAfreshEachTimeItAppearsInASequence) {
  auto n = addNode();
  auto a = MoveBy::create(0.1f, {10, 0});
  auto b = MoveBy::create(0.1f, {0, 5});
  // The instance a appears twice and must start from the current position each time: 10 + 10
  // across and 5 up. State left from its first run would spoil the second.
  n->runAction(Sequence::create({a, b, a}));
  stepsUntilIdle(n);
  EXPECT_EQ(n->getPosition(), Vec2(20, 5));
}

TEST_F(ActionTest, ACompositeTakesItsChildrensDurationsWhenMade) {
  auto move = MoveBy::create(1, {10, 0});
  move->setDuration(0.1f);
  auto seq = Sequence::create({move, move});
  // Comes too late to matter: the sequence fixed 0.1 + 0.1 = 0.2 s when it was made, which is 12
  // steps.
  move->setDuration(5);
  EXPECT_FLOAT_EQ(seq->getDuration(), 0.2f);
  auto n = addNode();
  n->runAction(seq);
  EXPECT_EQ(stepsUntilIdle(n), 12);
}

TEST_F(ActionTest, OneInstanceInSequencesOnSeveralNodesDoesNotInterfere) {
  auto flash = MoveBy::create(0.2f, {0, 10});
  std::vector<RefPtr<Node>> nodes;
  for (int i = 0; i < 3; ++i) {
    nodes.push_back(addNode());
    // The growing delays put the shared instance at a different point on each node at the same
    // time, so progress kept in the shared object would mix them up. The last node needs 0.2 + 0.4
    // = 0.6 s, well within the 100 steps.
    nodes.back()->runAction(Sequence::create({DelayTime::create(0.1f * i), flash, flash}));
  }
  step(100);
  for (auto& n : nodes) EXPECT_EQ(n->getPositionY(), 20);
}

TEST_F(ActionTest, RunningARunningInstanceAgainRestartsIt) {
  auto n = addNode();
  auto move = MoveTo::create(0.4f, {100, 0});
  n->runAction(move);
  step(12);
  const float halfway = n->getPositionX();
  // A restart takes the full 0.4 s again from where the node stands, so 24 more steps follow the
  // 12 already made. The running count stays at 1 because the instance is not added a second time.
  n->runAction(move);
  EXPECT_EQ(n->numberOfRunningActions(), 1u);
  EXPECT_EQ(stepsUntilIdle(n), 24);
  EXPECT_NEAR(halfway, 50, 0.01);
  EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTest, AFinishedActionCanRunAgain) {
  auto n = addNode();
  auto hop = MoveBy::create(0.1f, {0, 10});
  n->runAction(hop);
  stepsUntilIdle(n);
  // The second run starts from where the first ended, at 10, and so ends at 20.
  n->runAction(hop);
  stepsUntilIdle(n);
  EXPECT_EQ(n->getPositionY(), 20);
}

TEST_F(ActionTest, StoppingOneActionLeavesTheOthersAndThePropertiesWhereTheyAre) {
  auto n = addNode();
  Action* shake = n->runAction(RepeatForever::create(RotateBy::create(0.1f, 4)));
  n->runAction(MoveTo::create(0.5f, {100, 0}));
  step(3);
  const float turned = n->getRotation();
  // Stopping freezes the rotation where it is, neither finishing nor undoing the turn. The move
  // goes on unaffected: 30 steps less the 6 taken leaves 24.
  n->stopAction(shake);
  step(3);
  EXPECT_EQ(n->getRotation(), turned);
  EXPECT_EQ(stepsUntilIdle(n), 24);
  EXPECT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTest, RepeatRunsNTimesAndRepeatForeverDoesNotDrift) {
  auto n = addNode();
  std::vector<uint64_t> ticks;
  n->runAction(Repeat::create(Sequence::create({DelayTime::create(0.1f), mark(ticks)}), 3));
  stepsUntilIdle(n);
  EXPECT_EQ(ticks.size(), 3u);

  auto m = addNode();
  std::vector<uint64_t> loops;
  m->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.25f), mark(loops)})));
  // A round is 15 steps. Losing one step per round to rounding would stretch it to 16, and only 37
  // rounds would fit in the 600 steps.
  step(600);
  // 10 s of 0.25 s loops with the overshoot carried: 40 rounds, not fewer.
  EXPECT_EQ(loops.size(), 40u);
}

TEST_F(ActionTest, AnEndlessRepeatMayEndASequence) {
  auto n = addNode();
  n->runAction(Sequence::create({ScaleTo::create(0.3f, 1.5f),
                                 RepeatForever::create(MoveBy::create(0.5f, {10, 0}))}));
  // The 18 steps finish the scaling, and whatever time is left over passes to the repeat, hence
  // the tiny tolerance on x. The next 60 steps are two rounds of 0.5 s, or 20 points, and the
  // sequence still counts as running.
  step(18);
  EXPECT_EQ(n->getScale(), 1.5f);
  EXPECT_NEAR(n->getPositionX(), 0, 1e-5);
  step(60);
  EXPECT_NEAR(n->getPositionX(), 20, 0.01);
  EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, InstantActionsRunWhenReached) {
  auto n = addNode();
  std::vector<uint64_t> at;
  n->runAction(Sequence::create({Hide::create(), mark(at), DelayTime::create(0.1f), Show::create(), mark(at)}));
  step();
  EXPECT_FALSE(n->isVisible());
  step(5);
  EXPECT_TRUE(n->isVisible());
  // The hide and the first mark run in step 1, and the delay starts in that same step. It
  // therefore ends in step 6, where the show and the second mark follow at once.
  EXPECT_EQ(at, (std::vector<uint64_t>{1, 6}));
}

TEST_F(ActionTest, ZeroWaitsInsideASequenceCostNoStep) {
  auto n = addNode();
  std::vector<uint64_t> at;
  // Alone, a zero-length action takes one step to finish. Inside a sequence such actions pass
  // their time on, so all three run in the first step.
  n->runAction(Sequence::create({DelayTime::create(0), MoveTo::create(0, {5, 5}), mark(at)}));
  step();
  EXPECT_EQ(at, std::vector<uint64_t>{1});
  EXPECT_EQ(n->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTest, EaseCurvesFollowTheirFormulas) {
  auto in = addNode();
  in->runAction(EaseIn::create(MoveTo::create(1, {1000, 0}), 3));
  auto inOut = addNode();
  inOut->runAction(EaseInOut::create(MoveTo::create(1, {1000, 0}), 3));
  // With rate 3, ease-in gives 1000 * 0.25^3 = 15.6 here, and ease-in-out gives half of 1000 *
  // 0.5^3, or 62.5.
  step(15);  // f = 0.25
  const float f = 15 * kDt;
  EXPECT_NEAR(in->getPositionX(), 1000 * std::pow(f, 3), 0.01);
  EXPECT_NEAR(inOut->getPositionX(), 1000 * 0.5 * std::pow(2 * f, 3), 0.01);
  // Past the middle the curve is mirrored: 1000 * (1 - 0.5 * 0.5^3) = 937.5.
  step(30);  // f = 0.75
  const float g = 45 * kDt;
  EXPECT_NEAR(inOut->getPositionX(), 1000 * (1 - 0.5 * std::pow(2 - 2 * g, 3)), 0.05);
}

TEST_F(ActionTest, JumpRisesOnAParabola) {
  auto n = addNode();
  n->runAction(JumpTo::create(1, {100, 0}, 100, 1));
  // Halfway the height is 100 * 4 * 0.5 * 0.5 = 100, the top of the jump, while x has moved evenly
  // to 50.
  step(30);
  const float f = 30 * kDt;
  EXPECT_NEAR(n->getPositionY(), 100 * 4 * f * (1 - f), 0.01);
  EXPECT_NEAR(n->getPositionX(), 100 * f, 0.01);
}

TEST_F(ActionTest, FadeOutEndsTransparent) {
  auto n = addNode();
  n->runAction(FadeOut::create(0.5f));
  step(15);
  // Half of 255 is about 128; the tolerance leaves room for rounding to whole opacity values.
  EXPECT_NEAR(n->getOpacity(), 128, 2);
  stepsUntilIdle(n);
  EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTest, ActionsWaitUntilTheNodeEntersTheStage) {
  auto n = Node::create();
  n->runAction(MoveTo::create(0.5f, {100, 0}));
  // Time spent outside the scene does not count: after joining, the move still needs all of its 30
  // steps.
  step(100);
  EXPECT_EQ(n->getPositionX(), 0);
  scene->addChild(n);
  EXPECT_EQ(stepsUntilIdle(n), 30);
}

TEST_F(ActionTest, PauseFreezesActionsAddedLaterAndKeepsElapsedTime) {
  auto n = addNode();
  n->runAction(MoveTo::create(0.5f, {100, 0}));
  step(15);
  n->pauseSchedulerAndActions();
  // Started on a paused node, so it must wait too. After the resume the move needs its remaining
  // 15 steps, and the 6 of the turn fit inside them.
  n->runAction(RotateTo::create(0.1f, 90));
  step(100);
  EXPECT_NEAR(n->getPositionX(), 50, 0.01);
  EXPECT_EQ(n->getRotation(), 0);
  n->resumeSchedulerAndActions();
  EXPECT_EQ(stepsUntilIdle(n), 15);
  EXPECT_EQ(n->getRotation(), 90);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeWithCleanup) {
  auto n = addNode();
  int after = 0;
  Node* raw = n.get();
  // The call-back holds a plain pointer: a counted reference would form a cycle from node to
  // action to call-back and back, and keep the node alive. The removal happens while the sequence
  // is itself being stepped, and what follows in the sequence must not run, not even the instant
  // call-back due in the same step.
  n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([raw] { raw->removeFromParent(); }),
                                 CallFunc::create([&] { ++after; }), MoveBy::create(1, {1, 1})}));
  n = nullptr;  // the scene holds the only reference
  step(20);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, ACallbackMayStartMoreActionsOnItsNode) {
  auto n = addNode();
  n->runAction(Sequence::create({MoveTo::create(0.1f, {10, 0}),
                                 CallFunc::create([](Node* self) { self->runAction(MoveBy::create(0.1f, {0, 10})); })}));
  // Six steps for each move. The call-back adds the second before the sequence is taken off, so
  // the running count does not touch 0 in between, which would have ended the count at 6.
  EXPECT_EQ(stepsUntilIdle(n), 12);
  EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, ACallbackMayRerunTheSequenceItEnds) {
  auto n = addNode();
  int rounds = 0;
  // Declared before it is assigned because the call-back refers to it. The rerun happens inside
  // the sequence's own last action, so the clean-up after that action must not remove the run just
  // started.
  RefPtr<Action> loop;
  loop = Sequence::create({DelayTime::create(0.1f), CallFunc::create([&](Node* self) {
                             if (++rounds < 3) self->runAction(loop);
                           })});
  n->runAction(loop);
  step(40);
  EXPECT_EQ(rounds, 3);
  loop = nullptr;
}

TEST_F(ActionTest, ACallbackMayStopEverythingOnItsNode) {
  auto n = addNode();
  n->runAction(RepeatForever::create(MoveBy::create(0.1f, {1, 0})));
  // The call-back stops the very sequence it runs in. The move behind it must not begin, so y
  // stays 0, and the endless move beside it must go as well.
  n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([](Node* self) { self->stopAllActions(); }),
                                 MoveBy::create(1, {0, 100})}));
  step(30);
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
  EXPECT_EQ(n->getPositionY(), 0);
}

// Nodes torn down by the hundred leave holes that close up in batches: the
// ones left, and one that leaves after the close-up, must still be found
// where they are.
TEST_F(ActionTest, NodesLeftAfterManyLeaveStepInTheOrderTheyJoined) {
  std::vector<int> stepped;
  std::vector<RefPtr<Node>> nodes;
  for (int i = 0; i < 300; ++i) {
    nodes.push_back(addNode());
    // A wait of one step makes each loop come round every step, so stepped lists the nodes in the
    // order they are visited.
    nodes.back()->runAction(RepeatForever::create(Sequence::create(
        {CallFunc::create([&stepped, i] { stepped.push_back(i); }), DelayTime::create(1.0f / 60)})));
  }
  // Lets every node's action start before any node leaves.
  step();
  // Each goes with its last reference, as a scene torn down lets them go.
  const auto letGo = [&](int i) {
    nodes[static_cast<size_t>(i)]->removeFromParent();
    nodes[static_cast<size_t>(i)] = nullptr;
  };
  for (int i = 0; i < 300; ++i) {
    if (i % 3 != 0) letGo(i);
  }
  // Node 3 survived the first 200 departures and goes only now, so its place must be looked up
  // after the others have moved. That leaves 99 nodes.
  letGo(3);
  // Drops the entries from the first step, so the comparison sees a single pass over the remaining
  // nodes.
  stepped.clear();
  step();
  std::vector<int> expected;
  for (int i = 0; i < 300; i += 3) {
    if (i != 3) expected.push_back(i);
  }
  EXPECT_EQ(stepped, expected);
}

// A node whose one action only waits is not stepped while it waits; its
// twin runs the same action beside an endless repeat, so it is stepped every
// step as before. Whatever happens midway, both must act in the same steps.
struct WaitCase {
  const char* name;
  std::vector<float> waits;
  // Steps before the interruption, and the interruption, done to both.
  int before = 0;
  // Called once for each node with that node's own marking action, so the action can be stopped or
  // run again. Left null, nothing is done; in the same way 0 in the two fields below skips the
  // pause and the longer steps.
  std::function<void(Node* node, RefPtr<Action>& action)> meanwhile = nullptr;
  int pausedSteps = 0;
  float longerDt = 0;
  // Marks made in the end; every wait's when unset.
  std::optional<size_t> marks = std::nullopt;
};

class WaitingNodes : public ActionTest, public ::testing::WithParamInterface<WaitCase> {
 protected:
  // Waits, each followed by a mark.
  RefPtr<Action> marking(const std::vector<float>& waits, std::vector<uint64_t>& into) {
    std::vector<RefPtr<Action>> parts;
    // Waits of 1.0 and 0.5 give wait, mark, wait, mark. There is one mark per wait, which is why
    // the number of waits is the default for the expected marks.
    for (float wait : waits) parts.insert(parts.end(), {DelayTime::create(wait), mark(into)});
    return Sequence::create(parts);
  }
};

TEST_P(WaitingNodes, ActInTheSameStepsAsANodeSteppedEveryStep) {
  const WaitCase& c = GetParam();
  std::vector<uint64_t> aloneMarks, twinMarks;
  auto alone = addNode();
  auto twin = addNode();
  // This endless action keeps the twin from ever being a node that only waits.
  twin->runAction(RepeatForever::create(DelayTime::create(1)));
  // Held by reference count, so that a case which stops the action can still run it again
  // afterwards.
  RefPtr<Action> aloneAction = alone->runAction(marking(c.waits, aloneMarks));
  RefPtr<Action> twinAction = twin->runAction(marking(c.waits, twinMarks));

  step(c.before);
  if (c.meanwhile) {
    c.meanwhile(alone, aloneAction);
    c.meanwhile(twin, twinAction);
  }
  if (c.pausedSteps > 0) {
    for (Node* n : {alone.get(), twin.get()}) n->pauseSchedulerAndActions();
    step(c.pausedSteps);
    for (Node* n : {alone.get(), twin.get()}) n->resumeSchedulerAndActions();
  }
  if (c.longerDt > 0) {
    // Each of these steps covers more time than kDt, so a waking step worked out for the usual
    // length would come too late.
    for (int i = 0; i < 3; ++i) Director::shared().step(c.longerDt);
  }
  float total = 0;
  for (float wait : c.waits) total += wait;
  // The extra 120 steps, 2 s, cover time lost to a pause, a restart or waits that just miss a step
  // boundary. For a single wait of 341.5 s this makes 20490 + 120 steps.
  const int steps = static_cast<int>(total * 60) + 120;
  for (int i = 0; i < steps; ++i) {
    step();
    ASSERT_EQ(alone->getPosition(), twin->getPosition()) << "step " << stepCount();
  }

  EXPECT_EQ(aloneMarks.size(), c.marks.value_or(c.waits.size()));
  EXPECT_EQ(aloneMarks, twinMarks);
  // The twin's one extra action is its endless repeat; whatever else is left must be the same on
  // both.
  EXPECT_EQ(alone->numberOfRunningActions() + 1, twin->numberOfRunningActions());
}

// The 20 steps before an interruption are a third of a second, inside the first wait of 1.0 s, so
// each interruption strikes while the node is waiting. An action stopped for good by then has made
// no mark, while one that is run again starts over and still makes both.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitingNodes,
    ::testing::Values(
        // Whole numbers of steps: the sum of steps meets the wait exactly or just misses it.
        WaitCase{.name = "waits_on_step_boundaries", .waits = {kDt, 2 * kDt, 0.5f, 0.6f, 1.0f, 5.0f / 3, 0, 2.5f}},
        WaitCase{.name = "a_wait_longer_than_a_round", .waits = {341.5f}},
        WaitCase{.name = "another_action_joins_midway",
                 .waits = {1.0f, 0.5f},
                 .before = 20,
                 .meanwhile = [](Node* n, RefPtr<Action>&) { n->runAction(MoveBy::create(0.2f, {10, 0})); }},
        WaitCase{.name = "stopped_and_run_again_midway",
                 .waits = {1.0f, 0.5f},
                 .before = 20,
                 .meanwhile =
                     [](Node* n, RefPtr<Action>& action) {
                       n->stopAction(action);
                       n->runAction(action);
                     }},
        WaitCase{.name = "stopped_for_good_midway",
                 .waits = {1.0f},
                 .before = 20,
                 .meanwhile = [](Node* n, RefPtr<Action>& action) { n->stopAction(action); },
                 .marks = 0},
        WaitCase{.name = "paused_midway", .waits = {1.0f, 0.5f}, .before = 20, .pausedSteps = 7},
        WaitCase{.name = "longer_steps_midway", .waits = {1.0f, 0.5f}, .before = 20, .longerDt = 0.05f}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTest, CopiesAndTagsAndDurations) {
  auto move = MoveBy::create(0.8f, {10, 0});
  move->setTag(1);
  move->setDuration(0.4f);
  // The clone takes the changed duration of 0.4 s, not the 0.8 s given at creation. It is a
  // separate instance, so both moves can run at once and both end at step 24.
  auto copy = move->clone();
  EXPECT_FLOAT_EQ(copy->getDuration(), 0.4f);
  auto a = addNode();
  auto b = addNode();
  a->runAction(move);
  b->runAction(copy);
  step(24);
  EXPECT_EQ(a->getPositionX(), 10);
  EXPECT_EQ(b->getPositionX(), 10);
  EXPECT_EQ(move->getTag(), 1);
}

// --- frame animations ---

class AnimateTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    // Six by two pixels at four bytes each, cut into three frames of 2 by 2 starting at x 0, 2 and
    // 4. The sprite starts without any of them, so shown gives -1 until an animation runs.
    texture = Texture::createWithPixels(6, 2, std::vector<uint8_t>(6 * 2 * 4, 255), false);
    for (int i = 0; i < 3; ++i) frames.push_back(SpriteFrame::create(texture, Rect(2.0f * i, 0, 2, 2)));
    sprite = Sprite::create();
    scene->addChild(sprite);
  }
  // The index of the frame shown, -1 for none.
  int shown() const {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (sprite->isFrameDisplayed(frames[i])) return static_cast<int>(i);
    }
    return -1;
  }
  // The steps at which the shown frame changed, and the frames shown.
  std::pair<std::vector<int>, std::vector<int>> run(RefPtr<Action> action, int steps) {
    sprite->runAction(std::move(action));
    std::vector<int> at, which;
    int last = shown();
    // Steps are counted from 1, and only changes are noted. The first frame therefore appears as a
    // change from -1 in step 1, and a frame that stays to the end adds no entry.
    for (int s = 1; s <= steps; ++s) {
      step();
      if (shown() != last) {
        last = shown();
        at.push_back(s);
        which.push_back(last);
      }
    }
    return {at, which};
  }

  RefPtr<Texture> texture;
  std::vector<RefPtr<SpriteFrame>> frames;
  RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayAndTheLastStays) {
  auto animate = Animate::create(Animation::create(frames, 0.2f));
  EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
  auto [at, which] = run(animate, 100);
  // A delay of 0.2 s is 12 steps, so the second frame appears in step 12 and the third in step 24.
  // The animation ends at step 36, and the absence of a later entry up to step 100 shows that the
  // last frame remains.
  EXPECT_EQ(at, (std::vector<int>{1, 12, 24}));
  EXPECT_EQ(which, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
}

TEST_F(AnimateTest, ReverseKeepsTheTiming) {
  // Only the order of the frames turns round; with equal delays the changes fall in the same steps
  // as forwards.
  auto [at, which] = run(Animate::create(Animation::create(frames, 0.2f))->reverse(), 100);
  EXPECT_EQ(at, (std::vector<int>{1, 12, 24}));
  EXPECT_EQ(which, (std::vector<int>{2, 1, 0}));
}

TEST_F(AnimateTest, ANewDurationSpreadsTheFramesEvenly) {
  auto animate = Animate::create(Animation::create(frames, 0.2f));
  // The new 0.3 s is shared among three frames, 0.1 s or 6 steps each, so the changes move from
  // steps 12 and 24 to 6 and 12.
  animate->setDuration(0.3f);
  auto [at, which] = run(animate, 100);
  EXPECT_EQ(at, (std::vector<int>{1, 6, 12}));
}

TEST_F(AnimateTest, FlipPersistsWhileFramesChange) {
  sprite->setFlipX(true);
  // The 30 steps outlast the 18 of the animation, so all three frames have been set by the time
  // the flip is checked.
  run(Animate::create(Animation::create(frames, 0.1f)), 30);
  EXPECT_TRUE(sprite->isFlipX());
}

}  // namespace
}  // namespace engine::testing
