// A Box2D world whose bodies carry the sprites they move: each step moves
// every such sprite to its body, in design points at a fixed scale.
#pragma once

#include <box2d/box2d.h>

#include <functional>

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"

namespace quillop {

// What a fixture is made of; the defaults are Box2D's own.
struct Material {
  float density = 0;
  float friction = 0.2f;
  float restitution = 0;
};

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
  // The same at a position in metres of its own; the first step moves the
  // sprite there.
  b2Body* addDynamicBody(engine::Sprite* sprite, b2Vec2 metres);
  // A static body at a position in metres, carrying the sprite if one is
  // given: a sprite on a static body still follows it when it is moved.
  b2Body* addStaticBody(b2Vec2 metres, engine::Sprite* sprite = nullptr);
  void removeBody(b2Body* body) { world_.DestroyBody(body); }
  // Takes out every dynamic body whose centre, in points, is where `gone`
  // says, with the sprite it carries: a body that has left the screen for
  // good would otherwise go on costing Box2D work on every step.
  void removeBodiesWhere(const std::function<bool(engine::Vec2)>& gone);
  // Moves every body by an offset in metres, keeping its angle and speed: the
  // whole world goes along with scenery that scrolls.
  void shift(b2Vec2 metres);

  // Fixtures, in metres in the body's frame. Each collides with everything
  // (category 1, every mask bit, group 0).
  static b2Fixture* addBox(b2Body* body, b2Vec2 halfSize, const Material& material);
  static b2Fixture* addCircle(b2Body* body, float radius, const Material& material);
  // A two-sided line.
  static b2Fixture* addEdge(b2Body* body, b2Vec2 from, b2Vec2 to, const Material& material = {});

  // Steps by dt with 8 velocity and 1 position iterations, then places every
  // body's sprite at its body and turns it by minus the body's angle.
  void step(float dt);

  static engine::Sprite* spriteOf(b2Body* body);

 private:
  b2Body* addBody(b2BodyType type, b2Vec2 metres, engine::Sprite* sprite);

  b2World world_;
  float pointsPerMetre_;
};

}  // namespace quillop
