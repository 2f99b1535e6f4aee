// Value types for design-point geometry: points, sizes, rectangles, colours
// and 2D affine transforms. Angles are degrees, clockwise positive; y is up.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const;
  float distance(Vec2 o) const { return (o - *this).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }

  // Edges count as inside, so a point on a shared edge hits both neighbours.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
};

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;

  static constexpr Color3B white() { return {255, 255, 255}; }
  static constexpr Color3B black() { return {0, 0, 0}; }
  static constexpr Color3B red() { return {255, 0, 0}; }
  static constexpr Color3B yellow() { return {255, 255, 0}; }
};

struct Color4B {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  constexpr bool operator==(const Color4B&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise by the given degrees, as the engine measures angles.
  static AffineTransform rotationDegrees(float degrees);

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after `first`.
  AffineTransform after(const AffineTransform& first) const;
  AffineTransform inverted() const;
  Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
