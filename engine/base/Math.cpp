/*
 * Does the vector and matrix arithmetic behind the geometry types.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

AffineTransform AffineTransform::rotationDegrees(float degrees) {
  // Negated because a positive angle in this matrix turns counterclockwise when y is up. With 90
  // degrees, (0, 1) maps to (1, 0).
  const float radians = -degrees * 3.14159265358979323846f / 180.0f;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::after(const AffineTransform& f) const {
  return {a * f.a + c * f.b,      b * f.a + d * f.b,      a * f.c + c * f.d,
          b * f.c + d * f.d,      a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane, such as a scale of 0, has no inverse and yields the
  // identity.
  if (det == 0) return identity();
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
  // Rotation can make any corner the extreme one, so all four are mapped and the result is their
  // upright bounding box.
  const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
