#include "game/levels/BounceBot.h"

#include <algorithm>
#include <cmath>

namespace quillop {

namespace {

// Jumps in speed larger than this in one step are bounces, not the pull.
constexpr float kMostPull = 9600;
// How much of each new reading of the pull the bot takes in.
constexpr float kPullSmoothing = 0.3f;
// The monster's centre stays this far inside the world's side walls.
constexpr float kLeftmost = 32;
constexpr float kRightmost = 608;

}  // namespace

float BounceBot::landingX(engine::Vec2 at, engine::Vec2 velocity, engine::Vec2 pull, float y) {
  // at.y + v t + pull t^2 / 2 = y, the later root (on the way down).
  const float a = pull.y / 2;
  const float b = velocity.y;
  const float c = at.y - y;
  float t = 0;
  if (std::fabs(a) < 1e-3f) {
    if (b >= 0) return at.x;
    t = -c / b;
  } else {
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return at.x;
    t = (-b - std::sqrt(discriminant)) / (2 * a);
  }
  if (t < 0) return at.x;
  return at.x + velocity.x * t + pull.x * t * t / 2;
}

float BounceBot::step(float dt, engine::Vec2 monster, float figureX, float contactY) {
  seen.push_back(monster);
  const auto lag = static_cast<size_t>(std::lround(skill.reactionSeconds / dt));
  if (seen.size() < lag + 3) return figureX;
  while (seen.size() > lag + 3) seen.pop_front();

  const engine::Vec2 p0 = seen[0];
  const engine::Vec2 p1 = seen[1];
  const engine::Vec2 p2 = seen[2];
  const engine::Vec2 velocity = (p2 - p1) * (1 / dt);
  const engine::Vec2 reading = (p2 - p1 * 2 + p0) * (1 / (dt * dt));
  if (std::fabs(reading.x) < kMostPull && std::fabs(reading.y) < kMostPull) pull = pull + (reading - pull) * kPullSmoothing;

  const bool nowRising = velocity.y > 0;
  if (nowRising && !rising) {
    std::normal_distribution<float> aim(0, skill.aimSpread);
    aimOffset = aim(random);
  }
  rising = nowRising;

  const float goal = std::clamp(landingX(p2, velocity, pull, contactY), kLeftmost, kRightmost) + aimOffset;
  const float reach = skill.handSpeed * dt;
  return figureX + std::clamp(goal - figureX, -reach, reach);
}

void BounceBot::reset() { *this = BounceBot(skill, seed); }

}  // namespace quillop
