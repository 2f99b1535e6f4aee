/*
 * Speed comes from the piece's movement between steps; after the reaction time one countdown to
 * the tap is planned and then run down without being revised. idle drops the watched piece, so the
 * next one's speed is not measured from the old position.
 */
#include "game/levels/SushiBot.h"

#include <cmath>

namespace quillop {

namespace {

constexpr float kMiddle = 320;
constexpr float kPullToMiddle = 1.0f / 3;
// A pass judged closer than this is left for the next one.
constexpr float kLeastLead = 0.15f;

}  // namespace

// A top at 380 gives 380 - 60 / 3 = 360.
float SushiBot::aimFor(float topX) { return topX + (kMiddle - topX) * kPullToMiddle; }

bool SushiBot::step(float dt, float x, float topX) {
  if (!seen) {
    seen = true;
    lastX = x;
    return false;
  }
  const float velocity = (x - lastX) / dt;
  lastX = x;
  watchedFor += dt;
  if (watchedFor < skill.reactionSeconds || velocity == 0) return false;

  if (tapIn < 0) {
    const float lead = (aimFor(topX) - x) / velocity;
    // The lead is negative while the piece moves away from the aim, so this also waits for it to
    // turn back.
    if (lead < kLeastLead) return false;
    std::normal_distribution<float> error(0, skill.timingSpreadSeconds);
    tapIn = std::fmax(0.0f, lead + error(random));
  }
  tapIn -= dt;
  if (tapIn > dt / 2) return false;
  tapIn = -1;
  return true;
}

void SushiBot::idle() {
  seen = false;
  watchedFor = 0;
  tapIn = -1;
}

void SushiBot::reset() { *this = SushiBot(skill, seed); }

}  // namespace quillop
