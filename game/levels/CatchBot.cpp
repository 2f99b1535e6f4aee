/*
 * Keeps a track per brief id to measure its fall between steps, picks the brief due soonest and
 * moves the figure towards it by a limited reach.
 */
#include "game/levels/CatchBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillop {

namespace {

// Briefs this far under the catch height are gone.
constexpr float kPassed = 20;

}  // namespace

float CatchBot::step(float dt, float figureX, float catchY, const std::vector<Brief>& briefs) {
  const Brief* next = nullptr;
  float soonest = std::numeric_limits<float>::max();
  for (auto& [id, track] : tracks) track.touched = false;
  for (const Brief& brief : briefs) {
    auto [found, fresh] = tracks.try_emplace(brief.id, Track{brief.y});
    Track& track = found->second;
    track.touched = true;
    // A first sighting has no earlier height to measure a fall from.
    if (fresh) continue;
    const float fall = track.lastY - brief.y;
    track.lastY = brief.y;
    // A brief that stops or rises must be seen falling for the whole reaction time again.
    track.fallingFor = fall > 0 ? track.fallingFor + dt : 0;
    if (track.fallingFor < skill.reactionSeconds || brief.y < catchY - kPassed) continue;
    // 200 points above the catch height, falling 5 points in 0.02 s, arrives in 0.8 s.
    const float arrival = (brief.y - catchY) / (fall / dt);
    if (arrival < soonest) {
      soonest = arrival;
      next = &brief;
    }
  }
  std::erase_if(tracks, [](const auto& entry) { return !entry.second.touched; });
  if (next == nullptr) return figureX;

  // The error is drawn once per target, so the goal doesn't jitter every step.
  if (next->id != target) {
    target = next->id;
    std::normal_distribution<float> aim(0, skill.aimSpread);
    aimOffset = aim(random);
  }
  const float reach = skill.handSpeed * dt;
  return figureX + std::clamp(next->x + aimOffset - figureX, -reach, reach);
}

void CatchBot::reset() { *this = CatchBot(skill, seed); }

}  // namespace quillop
