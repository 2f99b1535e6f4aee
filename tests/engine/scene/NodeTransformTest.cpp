// A node's transform is kept between frames: every change of its geometry,
// through any setter or a move to another parent, shows in the next read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct GeometryChange {
  std::string label;
  // Must change at least one value from the node set up in the test, or the transform would
  // rightly stay the same and the case would fail.
  std::function<void(Node&)> change;
};

class NodeTransformTest : public ::testing::TestWithParam<GeometryChange> {};

// The transform as made from scratch by a node of the same geometry.
AffineTransform fresh(const Node& like) {
  // A new node has no earlier transform to reuse, so its first read is worked out from the copied
  // values. A geometry property added to Node must be copied here as well, or the comparison
  // misses it.
  auto copy = Node::create();
  copy->setContentSize(like.getContentSize());
  copy->setAnchorPoint(like.getAnchorPoint());
  copy->setScaleX(like.getScaleX());
  copy->setScaleY(like.getScaleY());
  copy->setRotation(like.getRotation());
  copy->setPosition(like.getPosition());
  return copy->nodeToParentTransform();
}

// Exact on purpose: both sides should go through the same arithmetic, so no tolerance is needed.
bool same(const AffineTransform& a, const AffineTransform& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

TEST_P(NodeTransformTest, AChangeShowsInTheNextRead) {
  auto node = Node::create();
  node->setContentSize({40, 20});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(10, 30);
  // This read makes the node work out and keep its transform. Without it there would be nothing
  // stale for a faulty setter to leave behind.
  const AffineTransform before = node->nodeToParentTransform();
  GetParam().change(*node);
  // The first check catches a setter that leaves the old transform in place, the second one that
  // refreshes it wrongly.
  EXPECT_FALSE(same(node->nodeToParentTransform(), before));
  EXPECT_TRUE(same(node->nodeToParentTransform(), fresh(*node)));
}

// ContentSize shows up through the anchor: at 0.5 a width of 42 moves the anchor offset from 20 to
// 21.
INSTANTIATE_TEST_SUITE_P(
    Setters, NodeTransformTest,
    ::testing::Values(GeometryChange{"Position", [](Node& n) { n.setPosition(11, 30); }},
                      GeometryChange{"PositionY", [](Node& n) { n.setPositionY(31); }},
                      GeometryChange{"Anchor", [](Node& n) { n.setAnchorPoint({0, 0}); }},
                      GeometryChange{"ContentSize", [](Node& n) { n.setContentSize({42, 20}); }},
                      GeometryChange{"Rotation", [](Node& n) { n.setRotation(15); }},
                      GeometryChange{"ScaleX", [](Node& n) { n.setScaleX(2); }},
                      GeometryChange{"ScaleY", [](Node& n) { n.setScaleY(0.5f); }},
                      GeometryChange{"Scale", [](Node& n) { n.setScale(3); }}),
    [](const auto& info) { return info.param.label; });

TEST(NodeTransform, MovingToAnotherParentKeepsTheWorldPlaceInTheNewTransform) {
  auto a = Node::create();
  auto b = Node::create();
  b->setPosition(100, 50);
  b->setRotation(90);
  auto child = Node::create();
  child->setPosition(5, 5);
  a->addChild(child);
  const Vec2 world = child->convertToWorldSpace({0, 0});
  child->moveToParentKeepingPlace(b.get(), 0);
  const Vec2 after = child->convertToWorldSpace({0, 0});
  // Placing the child under a turned parent takes rounded trigonometry, so the match is close, not
  // exact.
  EXPECT_NEAR(after.x, world.x, 1e-3);
  EXPECT_NEAR(after.y, world.y, 1e-3);
}

// The node's transform is the product of moving the anchor to the origin,
// scaling, turning and placing, to the last bit.
TEST(NodeTransform, IsTheProductOfAnchorScaleRotationAndPosition) {
  // Covers no turn, both directions, a right angle and more than half a turn, each with a plain, a
  // shrinking and a mirroring x scale.
  for (float rotation : {0.0f, 3.0f, -47.5f, 90.0f, 181.25f}) {
    for (float scale : {1.0f, 0.75f, -1.5f}) {
      auto node = Node::create();
      node->setContentSize({37, 23});
      node->setAnchorPoint({0.3f, 0.9f});
      node->setScaleX(scale);
      node->setScaleY(1.25f);
      node->setRotation(rotation);
      node->setPosition(123.4f, -56.7f);
      // The argument of after is applied first: the anchor, at 11.1 and 20.7, goes to the origin
      // before scaling. Rounded products depend on their grouping, so the order here matters for
      // an exact match.
      AffineTransform product = AffineTransform::scaling(scale, 1.25f).after(
          AffineTransform::translation(-(0.3f * 37), -(0.9f * 23)));
      if (rotation != 0) product = AffineTransform::rotationDegrees(rotation).after(product);
      product = AffineTransform::translation(123.4f, -56.7f).after(product);
      EXPECT_TRUE(same(node->nodeToParentTransform(), product)) << rotation << " degrees, scale " << scale;
    }
  }
}

}  // namespace
}  // namespace engine
