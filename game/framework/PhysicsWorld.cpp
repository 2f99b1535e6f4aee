/*
 * Wraps a Box2D world so that game code can work in points while the simulation runs in metres. A
 * body is created first, then given fixtures, and from then on step copies its position and angle
 * to the sprite whose address it carries. That address is a plain pointer, so a sprite must stay
 * alive for as long as its body is stepped.
 */
#include "game/framework/PhysicsWorld.h"

#include <cstdint>

namespace quillop {

namespace {

b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const Material& material) {
  b2FixtureDef fixture;
  // Box2D clones the shape in CreateFixture, so callers can pass one from their own stack.
  fixture.shape = &shape;
  fixture.density = material.density;
  fixture.friction = material.friction;
  fixture.restitution = material.restitution;
  fixture.filter.categoryBits = 1;
  fixture.filter.maskBits = 0xFFFF;
  fixture.filter.groupIndex = 0;
  return body->CreateFixture(&fixture);
}

}  // namespace

PhysicsWorld::PhysicsWorld(b2Vec2 gravity, float pointsPerMetre) : world_(gravity), pointsPerMetre_(pointsPerMetre) {
  world_.SetAllowSleeping(true);
  world_.SetContinuousPhysics(true);
}

b2Vec2 PhysicsWorld::toMetres(engine::Vec2 points) const {
  // At 32 points per metre, 64 points become 2 metres; toPoints is the exact reverse.
  return {points.x / pointsPerMetre_, points.y / pointsPerMetre_};
}

engine::Vec2 PhysicsWorld::toPoints(b2Vec2 metres) const {
  return {metres.x * pointsPerMetre_, metres.y * pointsPerMetre_};
}

b2Body* PhysicsWorld::addBody(b2BodyType type, b2Vec2 metres, engine::Sprite* sprite) {
  b2BodyDef bodyDef;
  bodyDef.type = type;
  bodyDef.position = metres;
  bodyDef.awake = true;
  bodyDef.allowSleep = true;
  bodyDef.enabled = true;
  bodyDef.gravityScale = 1;
  bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
  return world_.CreateBody(&bodyDef);
}

b2Body* PhysicsWorld::addDynamicBody(engine::Sprite* sprite) {
  // Reads the sprite's position now, so the sprite has to be placed before this call.
  return addBody(b2_dynamicBody, toMetres(sprite->getPosition()), sprite);
}

b2Body* PhysicsWorld::addDynamicBody(engine::Sprite* sprite, b2Vec2 metres) {
  return addBody(b2_dynamicBody, metres, sprite);
}

b2Body* PhysicsWorld::addStaticBody(b2Vec2 metres, engine::Sprite* sprite) {
  return addBody(b2_staticBody, metres, sprite);
}

b2Fixture* PhysicsWorld::addBox(b2Body* body, b2Vec2 halfSize, const Material& material) {
  b2PolygonShape box;
  // SetAsBox takes half extents: a box 2 metres wide and 1 high needs {1, 0.5}.
  box.SetAsBox(halfSize.x, halfSize.y);
  return addFixture(body, box, material);
}

b2Fixture* PhysicsWorld::addCircle(b2Body* body, float radius, const Material& material) {
  b2CircleShape circle;
  circle.m_radius = radius;
  return addFixture(body, circle, material);
}

b2Fixture* PhysicsWorld::addEdge(b2Body* body, b2Vec2 from, b2Vec2 to, const Material& material) {
  b2EdgeShape edge;
  edge.SetTwoSided(from, to);
  return addFixture(body, edge, material);
}

void PhysicsWorld::shift(b2Vec2 metres) {
  for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
    // Sprites stay where they are until the next step copies the new positions.
    body->SetTransform(body->GetPosition() + metres, body->GetAngle());
  }
}

void PhysicsWorld::removeBodiesWhere(const std::function<bool(engine::Vec2)>& gone) {
  b2Body* body = world_.GetBodyList();
  while (body != nullptr) {
    // Fetched first because DestroyBody frees the body and its link to the next one. For the same
    // reason `gone` must not destroy bodies itself.
    b2Body* next = body->GetNext();
    if (body->GetType() == b2_dynamicBody && gone(toPoints(body->GetPosition()))) {
      // The sprite has to be read from the body before the body is destroyed.
      if (engine::Sprite* sprite = spriteOf(body)) sprite->removeFromParent();
      world_.DestroyBody(body);
    }
    body = next;
  }
}

engine::Sprite* PhysicsWorld::spriteOf(b2Body* body) {
  return reinterpret_cast<engine::Sprite*>(body->GetUserData().pointer);
}

void PhysicsWorld::step(float dt) {
  world_.Step(dt, 8, 1);
  for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
    engine::Sprite* sprite = spriteOf(body);
    if (sprite == nullptr) continue;
    sprite->setPosition(toPoints(body->GetPosition()));
    // Box2D angles are radians counterclockwise, while the sprite turns clockwise in degrees: an
    // angle of 1.5708 gives -90.
    sprite->setRotation(-(body->GetAngle() * kRadiansToDegrees));
  }
}

}  // namespace quillop
