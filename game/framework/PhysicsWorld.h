// A Box2D world whose bodies carry the sprites they move: each step moves
// every such sprite to its body, in design points at a fixed scale.
#pragma once

#include <box2d/box2d.h>

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"

namespace quillop {

class PhysicsWorld {
 public:
  static constexpr float kRadiansToDegrees = 57.29578f;

  // Gravity in metres per second squared; sleeping allowed, continuous
  // collision on.
  PhysicsWorld(b2Vec2 gravity, float pointsPerMetre);

  b2World& world() { return world_; }
  const b2World& world() const { return world_; }
  float pointsPerMetre() const { return pointsPerMetre_; }

  b2Vec2 toMetres(engine::Vec2 points) const;
  engine::Vec2 toPoints(b2Vec2 metres) const;

  // A dynamic body at the sprite's position, awake, carrying the sprite.
  b2Body* addDynamicBody(engine::Sprite* sprite);
  // Steps by dt with 8 velocity and 1 position iterations, then places every
  // body's sprite at its body and turns it by minus the body's angle.
  void step(float dt);

  static engine::Sprite* spriteOf(b2Body* body);

 private:
  b2World world_;
  float pointsPerMetre_;
};

}  // namespace quillop
