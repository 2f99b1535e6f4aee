#include "game/framework/PhysicsWorld.h"

#include <cstdint>

namespace quillop {

PhysicsWorld::PhysicsWorld(b2Vec2 gravity, float pointsPerMetre) : world_(gravity), pointsPerMetre_(pointsPerMetre) {
  world_.SetAllowSleeping(true);
  world_.SetContinuousPhysics(true);
}

b2Vec2 PhysicsWorld::toMetres(engine::Vec2 points) const {
  return {points.x / pointsPerMetre_, points.y / pointsPerMetre_};
}

engine::Vec2 PhysicsWorld::toPoints(b2Vec2 metres) const {
  return {metres.x * pointsPerMetre_, metres.y * pointsPerMetre_};
}

b2Body* PhysicsWorld::addDynamicBody(engine::Sprite* sprite) {
  b2BodyDef bodyDef;
  bodyDef.type = b2_dynamicBody;
  bodyDef.position = toMetres(sprite->getPosition());
  bodyDef.awake = true;
  bodyDef.allowSleep = true;
  bodyDef.enabled = true;
  bodyDef.gravityScale = 1;
  bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
  return world_.CreateBody(&bodyDef);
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
    sprite->setRotation(-(body->GetAngle() * kRadiansToDegrees));
  }
}

}  // namespace quillop
