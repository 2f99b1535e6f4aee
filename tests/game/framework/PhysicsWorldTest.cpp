/*
 * Builds small Box2D worlds through PhysicsWorld and reads the outcome back from bodies, fixtures
 * and sprites. Bodies are placed in metres and sprites in points, 32 to the metre here. A step
 * carries body positions over to the sprites, so the tests move a body first, step, and then look
 * at its sprite.
 */
#include "game/framework/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace quillop {
namespace {

TEST(PhysicsWorld, AStaticBodyCarriesItsSpriteWhenMoved) {
  PhysicsWorld physics({0, -10}, 32);
  auto sprite = engine::Sprite::create();
  b2Body* body = physics.addStaticBody({10, 5}, sprite.get());
  PhysicsWorld::addBox(body, {2, 2}, {.density = 25, .friction = 1, .restitution = 1});
  // Box2D never moves a static body by itself, so gravity leaves it at the new place: 3 * 32 = 96
  // and 5 * 32 = 160 points.
  body->SetTransform({3, 5}, 0);
  physics.step(1.0f / 60);
  EXPECT_FLOAT_EQ(sprite->getPositionX(), 96);
  EXPECT_FLOAT_EQ(sprite->getPositionY(), 160);
  EXPECT_EQ(body->GetType(), b2_staticBody);
}

TEST(PhysicsWorld, FixturesTakeTheirMaterialAndCollideWithEverything) {
  PhysicsWorld physics({0, -10}, 32);
  b2Body* body = physics.addDynamicBody(nullptr, {1, 1});
  const b2Fixture* circle = PhysicsWorld::addCircle(body, 2, {.density = 30, .friction = 0.01f, .restitution = 1.03f});
  EXPECT_EQ(circle->GetType(), b2Shape::e_circle);
  EXPECT_FLOAT_EQ(circle->GetShape()->m_radius, 2);
  EXPECT_FLOAT_EQ(circle->GetDensity(), 30);
  EXPECT_FLOAT_EQ(circle->GetFriction(), 0.01f);
  EXPECT_FLOAT_EQ(circle->GetRestitution(), 1.03f);
  // Category 1 with a full mask is what Box2D gives a fixture by default, so it meets every other
  // fixture left at the default.
  EXPECT_EQ(circle->GetFilterData().categoryBits, 1);
  EXPECT_EQ(circle->GetFilterData().maskBits, 0xFFFF);
  const b2Fixture* edge = PhysicsWorld::addEdge(physics.addStaticBody({0, 0}), {0, 1}, {20, 1});
  EXPECT_EQ(edge->GetType(), b2Shape::e_edge);
  // No material is passed for the edge, and the values match Box2D's own fixture defaults.
  EXPECT_FLOAT_EQ(edge->GetFriction(), 0.2f);
  EXPECT_FLOAT_EQ(edge->GetRestitution(), 0);
}

TEST(PhysicsWorld, ShiftMovesEveryBodyAndKeepsItsMotion) {
  PhysicsWorld physics({0, 0}, 32);
  b2Body* ground = physics.addStaticBody({0, 0});
  auto sprite = engine::Sprite::create();
  sprite->setPosition(64, 64);
  // No position is given, so the body starts where its sprite stands: 64 / 32 = 2 metres on both
  // axes.
  b2Body* ball = physics.addDynamicBody(sprite.get());
  PhysicsWorld::addCircle(ball, 0.5f, {.density = 1});
  ball->SetLinearVelocity({1, 0});
  ball->SetTransform(ball->GetPosition(), 0.5f);
  physics.shift({0, -1});
  EXPECT_FLOAT_EQ(ground->GetPosition().y, -1);
  EXPECT_FLOAT_EQ(ball->GetPosition().y, 1);
  EXPECT_FLOAT_EQ(ball->GetAngle(), 0.5f);
  EXPECT_FLOAT_EQ(ball->GetLinearVelocity().x, 1);
  // Half a second at 1 m/s takes x from 2 to 2.5 metres, 80 points; y stays at the shifted 1
  // metre, 32 points.
  physics.step(0.5f);
  EXPECT_FLOAT_EQ(sprite->getPositionY(), 32);
  EXPECT_NEAR(sprite->getPositionX(), 80, 0.01f);
}

TEST(PhysicsWorld, BodiesThatLeftGoWithTheirSprites) {
  PhysicsWorld physics({0, -10}, 32);
  auto layer = engine::Node::create();
  // The returned reference keeps the sprite alive after its removal, so its parent can still be
  // read.
  auto spriteAt = [&](float y) {
    auto sprite = engine::Sprite::create();
    sprite->setPosition(0, y);
    layer->addChild(sprite);
    PhysicsWorld::addCircle(physics.addDynamicBody(sprite.get()), 0.5f, {.density = 1});
    return sprite;
  };
  const auto above = spriteAt(100);
  const auto justBelow = spriteAt(-33);
  const auto atTheLine = spriteAt(-32);
  physics.addDynamicBody(nullptr, {0, -50});
  auto ground = engine::Sprite::create();
  layer->addChild(ground);
  physics.addStaticBody({0, -50}, ground.get());  // static: left alone, however low
  const int bodies = physics.world().GetBodyCount();

  // The predicate gets centres in points: -33 passes, -32 exactly does not, and the body at -50
  // metres is far below.
  physics.removeBodiesWhere([](engine::Vec2 centre) { return centre.y < -32; });
  EXPECT_EQ(physics.world().GetBodyCount(), bodies - 2) << "the one just below and the one with no sprite";
  EXPECT_EQ(above->getParent(), layer.get());
  EXPECT_EQ(atTheLine->getParent(), layer.get());
  EXPECT_EQ(ground->getParent(), layer.get());
  EXPECT_EQ(justBelow->getParent(), nullptr);
  for (b2Body* body = physics.world().GetBodyList(); body != nullptr; body = body->GetNext()) {
    EXPECT_NE(PhysicsWorld::spriteOf(body), justBelow.get());
  }
}

}  // namespace
}  // namespace quillop
