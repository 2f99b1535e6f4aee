// The level kit's pieces, each against what the mini-games rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/PhysicsWorld.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/RatingMarks.h"
#include "game/framework/SpriteDef.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// --- random draws ---

struct DrawCase {
  // Each case pairs a call into the draw code with the arithmetic it must match, so a change to
  // either the scaling or the reduction shows up as a wrong value for a known raw number.
  const char* name;
  std::function<double()> draw;
  // The same draw worked out by hand from one raw result.
  std::function<double(long)> fromRaw;
};

// The fixture holds nothing of its own. What the cases share is the process-wide lrand48 stream,
// which the test reseeds itself, so the order of the cases does not matter.
class RandomDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomDraw, TakesExactlyOneNumberOfTheStreamAndReducesItAsStated) {
  // The seed is set twice. The first pass notes 200 raw numbers and the one after them; the second
  // lets the draw use the same numbers. Comparing with == is deliberate, since both sides do the
  // same rounding and a tolerance would hide a change of precision.
  for (long seed : {1L, 4L, 20261223L, 987654321L}) {
    srand48(seed);
    std::vector<long> raws;
    for (int i = 0; i < 200; ++i) raws.push_back(lrand48());
    // This is number 201 of the stream. If a draw took two numbers, or none, the stream would
    // stand elsewhere after 200 draws and the last check would fail.
    const long next = lrand48();
    srand48(seed);
    for (long raw : raws) ASSERT_EQ(GetParam().draw(), GetParam().fromRaw(raw)) << "raw " << raw;
    EXPECT_EQ(lrand48(), next);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomDraw,
    ::testing::Values(
        DrawCase{"unit", [] { return draw::unit(); },
                 [](long r) { return static_cast<double>(static_cast<float>(r) * std::ldexp(1.0f, -31)); }},
        DrawCase{"unit_double", [] { return draw::unitDouble(); },
                 [](long r) { return static_cast<double>(r) / 2147483648.0; }},
        DrawCase{"below_18", [] { return draw::below(18); },
                 [](long r) {
                   // The float is cut to a whole percent before the modulo. Raw 1073741823 becomes
                   // 0.5f, then 50, and 50 % 18 is 14. The percent can reach 100, which gives 10.
                   const float u = static_cast<float>(r) * std::ldexp(1.0f, -31);
                   return static_cast<double>(static_cast<unsigned>(std::floor(u * 100)) % 18u);
                 }},
        DrawCase{"below_double_3", [] { return draw::belowDouble(3); },
                 [](long r) { return static_cast<double>(static_cast<int>(static_cast<double>(r) / 2147483648.0 * 100) % 3); }}),
    [](const auto& info) { return std::string(info.param.name); });

// One raw number with the single-precision fraction and the whole percent it must turn into.
struct RawEdge {
  long raw;
  float unit;
  int percent;
};

class SinglePrecisionEdges : public ::testing::TestWithParam<RawEdge> {};

// Rounding to single precision can carry a draw up to the next percent, and
// the last one to 1 and 100, where double precision stays below.
TEST_P(SinglePrecisionEdges, RoundUpWhereDoublePrecisionDoesNot) {
  // unitOf and percentOf take the raw number as an argument, so these edges are tested directly,
  // without looking for a seed that happens to produce them.
  EXPECT_EQ(draw::unitOf(GetParam().raw), GetParam().unit);
  EXPECT_EQ(draw::percentOf(GetParam().raw), GetParam().percent);
}

// 2147483647 has no exact float and rounds to 2^31, hence 1.0f and 100. 1073741823 rounds to 2^30,
// hence 50, while 1073741760 is exact and stays at 49. 21474836 is also exact, but multiplying by
// 100 rounds the product up to 1, where double precision would leave it just below and give 0.
INSTANTIATE_TEST_SUITE_P(Edges, SinglePrecisionEdges,
                         ::testing::Values(RawEdge{0, 0.0f, 0}, RawEdge{2147483647, 1.0f, 100},
                                           RawEdge{1073741823, 0.5f, 50}, RawEdge{1073741760, 0x1.fffffep-2f, 49},
                                           RawEdge{21474836, 0.01f, 1}));

TEST(RandomDraw, DoublePrecisionStaysBelowOneHundred) {
  srand48(1);
  // The largest raw number, 2147483647, gives 99.99999995 in double precision, which cuts to 99,
  // so 100 must not turn up here as it can in the float draws.
  for (int i = 0; i < 20000; ++i) ASSERT_LT(draw::percentDouble(), 100);
}

// --- ratings ---

struct RatingCase {
  int value;
  Rating rating;
};

class RatingByValue : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingByValue, EachLimitIsTheLastValueOfItsRating) {
  // The limits are inclusive and a lower value is better: 480 is still Perfect and 481 is already
  // Great. Anything above 640 is Okay, with no upper end.
  EXPECT_EQ(ratingFor(GetParam().value, {.perfect = 480, .great = 560, .good = 640}), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(Limits, RatingByValue,
                         ::testing::Values(RatingCase{0, Rating::Perfect}, RatingCase{480, Rating::Perfect},
                                           RatingCase{481, Rating::Great}, RatingCase{560, Rating::Great},
                                           RatingCase{561, Rating::Good}, RatingCase{640, Rating::Good},
                                           RatingCase{641, Rating::Okay}, RatingCase{100000, Rating::Okay}));

class LevelKitTest : public testing::FrameworkTest {};

TEST_F(LevelKitTest, RatingMarksFlashTheCircleAndOneWordForFourTenthsOfASecondWithItsSound) {
  auto parent = engine::Node::create();
  RatingMarks marks;
  // With the bad word asked for, the six children are the circle and five words. The circle is
  // added first and has z 49, so it is drawn behind the words at 50.
  marks.build(*parent, {.position = {320, 700}, .withBad = true});
  ASSERT_EQ(parent->getChildrenCount(), 6u);
  EXPECT_EQ(parent->getChildren().front().get(), marks.circle());
  EXPECT_EQ(marks.circle()->getZOrder(), 49);
  for (Rating each : {Rating::Okay, Rating::Good, Rating::Great, Rating::Perfect, Rating::Bad}) {
    const engine::Sprite* word = marks.word(each);
    ASSERT_NE(word, nullptr) << ratingName(each);
    EXPECT_EQ(word->getZOrder(), 50);
    EXPECT_EQ(word->getPosition(), Vec2(320, 700));
    EXPECT_FLOAT_EQ(word->getScale(), 0.8f);
    EXPECT_FALSE(word->isVisible());
  }
  // The parent joins a running scene before the flash, because the timed hiding needs the scene's
  // ticks to move on.
  show(engine::Scene::create());
  engine::Director::shared().getRunningScene()->addChild(parent);

  marks.flash(Rating::Great);
  driver.step();
  EXPECT_TRUE(marks.circle()->isVisible());
  EXPECT_TRUE(marks.word(Rating::Great)->isVisible());
  EXPECT_FALSE(marks.word(Rating::Perfect)->isVisible());
  EXPECT_TRUE(sound->wasStarted("great.mp3"));
  // The step above and this wait come to about 0.37 s, still inside the 0.4 s. The next 0.1 s
  // brings it to about 0.47 s, when word and circle must both be gone.
  driver.wait(0.35f);
  EXPECT_TRUE(marks.word(Rating::Great)->isVisible());
  driver.wait(0.1f);
  EXPECT_FALSE(marks.word(Rating::Great)->isVisible());
  EXPECT_FALSE(marks.circle()->isVisible());
}

TEST_F(LevelKitTest, RatingMarksWithoutCircleShowAWordUntilHidden) {
  auto parent = engine::Node::create();
  RatingMarks marks;
  // Without the circle, and with the bad word left out by default, four words remain. The getters
  // return null for the pieces that were not built.
  marks.build(*parent, {.withCircle = false});
  EXPECT_EQ(parent->getChildrenCount(), 4u);
  EXPECT_EQ(marks.circle(), nullptr);
  EXPECT_EQ(marks.word(Rating::Bad), nullptr);
  marks.show(Rating::Okay);
  // Flashing a rating that has no word must neither crash nor hide the word already on show. The
  // parent is in no scene here, so show and hideAll have to work at once, without a tick.
  marks.flash(Rating::Bad);
  EXPECT_TRUE(marks.word(Rating::Okay)->isVisible());
  marks.hideAll();
  EXPECT_FALSE(marks.word(Rating::Okay)->isVisible());
}

// --- sprites ---

TEST_F(LevelKitTest, ASpriteDescriptionIsAppliedWhole) {
  auto parent = engine::Node::create();
  engine::Sprite* sprite = addSprite(*parent, {.file = "circle.png",
                                               .position = {12, 34},
                                               .anchor = {0, 1},
                                               .z = 7,
                                               .scale = 0.5f,
                                               .tag = 42,
                                               .visible = false});
  EXPECT_EQ(sprite->getParent(), parent.get());
  EXPECT_EQ(sprite->getPosition(), Vec2(12, 34));
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
  EXPECT_EQ(sprite->getZOrder(), 7);
  EXPECT_FLOAT_EQ(sprite->getScale(), 0.5f);
  EXPECT_EQ(parent->getChildByTag(42), sprite);
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_GT(sprite->getContentSize().width, 0);

  // An empty description still makes a sprite: it has no picture and therefore no width, and its
  // anchor is the centre.
  engine::Sprite* holder = addSprite(*parent, {});
  EXPECT_EQ(holder->getContentSize().width, 0);
  EXPECT_EQ(holder->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// --- physics ---

TEST(PhysicsWorld, ABodyCarriesItsSpriteAtTheWorldsScale) {
  // The second argument is the number of points to a physics unit. The sprite at (64, 320)
  // therefore puts its body at (2, 10), and the division by 32 is exact, so the position can be
  // compared with ==.
  PhysicsWorld physics({0, -10}, 32);
  auto sprite = engine::Sprite::create();
  sprite->setPosition(64, 320);
  b2Body* body = physics.addDynamicBody(sprite.get());
  EXPECT_EQ(body->GetPosition(), b2Vec2(2, 10));
  b2CircleShape circle;
  circle.m_radius = 1;
  body->CreateFixture(&circle, 1);
  EXPECT_EQ(PhysicsWorld::spriteOf(body), sprite.get());
  // The spin is one radian per second counter-clockwise. Over the half second of steps below,
  // undamped, that is 0.5 radians, or about -28.6 degrees on the sprite.
  body->SetAngularVelocity(1);

  for (int step = 0; step < 30; ++step) physics.step(1.0f / 60);
  EXPECT_LT(sprite->getPositionY(), 320);
  EXPECT_FLOAT_EQ(sprite->getPositionX(), body->GetPosition().x * 32);
  EXPECT_FLOAT_EQ(sprite->getPositionY(), body->GetPosition().y * 32);
  // Box2D turns counter-clockwise; the engine's degrees run clockwise.
  EXPECT_FLOAT_EQ(sprite->getRotation(), -(body->GetAngle() * PhysicsWorld::kRadiansToDegrees));
  EXPECT_LT(sprite->getRotation(), 0);
}

// --- the base's score boards and bottom buttons ---

TEST_F(LevelKitTest, ScoreBoardsShowTheirCountsInTheirFormats) {
  testing::ProbeLevel* probe = startProbe();
  probe->usePointsBoard();
  EXPECT_EQ(probe->scoreText(), "00");
  EXPECT_EQ(probe->subText(), "PTS");
  EXPECT_EQ(probe->board()->getPositionX(), -100);
  probe->showPoints(7);
  EXPECT_EQ(probe->scoreText(), "07");

  probe->useStopwatchBoard();
  EXPECT_EQ(probe->board()->getPositionX(), -180);
  EXPECT_EQ(probe->unitNode()->getPosition(), Vec2(440, 95));
  // The milliseconds split into whole seconds and hundredths, both cut and not rounded: 61039 is
  // 61 s and 39 ms, and 39 ms is 3 hundredths, padded to "03".
  probe->showStopwatch(61039);
  EXPECT_EQ(probe->scoreText(), "61");
  EXPECT_EQ(probe->subText(), "03");

  // This board takes the places of its two labels from the caller and pads its count to four
  // digits, so 481 reads "0481".
  probe->useMillisecondsBoard({190, 60}, {445, 95});
  EXPECT_EQ(probe->scoreText(), "0000");
  EXPECT_EQ(probe->subText(), "MS");
  EXPECT_EQ(probe->scoreNode()->getPosition(), Vec2(190, 60));
  probe->showMilliseconds(481);
  EXPECT_EQ(probe->scoreText(), "0481");
}

TEST_F(LevelKitTest, TheButtonUnderAPointIsTheFirstInIndexOrder) {
  testing::ProbeLevel* probe = startProbe();
  const auto& buttons = probe->buttons();
  EXPECT_EQ(probe->bottomButtonAt(centreOf(buttons[1])), buttons[1].get());
  EXPECT_EQ(probe->bottomButtonAt({320, 1000}), nullptr);
  // Button 2 now lies exactly over button 1, so the point is inside both. The lower index has to
  // win, whatever is drawn on top.
  buttons[2]->setPosition(buttons[1]->getPosition());
  EXPECT_EQ(probe->bottomButtonAt(centreOf(buttons[1])), buttons[1].get());
}

TEST_F(LevelKitTest, ABotsTapReachesTheButtonThroughTheDispatcherOnlyInPlay) {
  testing::ProbeLevel* probe = startProbe();
  // This tap falls in the opening and must be dropped, not kept for later. If it were queued until
  // play began, the list at the end would start with an extra 2.
  probe->botTapButton(2);
  driver.step();
  EXPECT_TRUE(probe->clickedTags.empty());
  driver.step(testing::kStepsBeforePlay + 1);
  ASSERT_TRUE(probe->playing());
  // Two taps given before a single step must both arrive, in the order they were made.
  probe->botTapButton(2);
  probe->botTapButton(0);
  driver.step();
  EXPECT_EQ(probe->clickedTags, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace quillop
