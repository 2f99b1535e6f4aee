/*
 * step holds the tilt that aim works out plus a tremor, which is redrawn every kSecondsPerTremor,
 * kept in between and spread wider the longer the play lasts.
 */
#include "game/levels/TiltBot.h"

#include <algorithm>
#include <cmath>

namespace quillop {

double TiltBot::normalDraw() {
  const auto unit = [this] {
    return static_cast<double>(random() - std::minstd_rand::min()) /
           (static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1);
  };
  // unit() lies in [0, 1), so u lies in (0, 1] and the logarithm never gets zero.
  const double u = 1.0 - unit();
  const double v = unit();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * v);
}

// The next reading turns the glass by 90 x plus its drift (readings / 30).
double TiltBot::aim(float lean, float readings) {
  // With lean 9 after 29 readings the drift is 30 / 30 = 1 and x is -(9 + 1) / 90 = -0.111, which
  // is then widened to -0.12.
  const double drift = (static_cast<double>(readings) + 1) / 30;
  const double x = -(static_cast<double>(lean) + drift) / 90;
  if (std::fabs(x) >= kSmallestTilt) return std::clamp(x, -1.0, 1.0);
  return x > 0 ? kSmallestTilt : -kSmallestTilt;
}

double TiltBot::step(float dt, float lean, float readings) {
  playedFor += dt;
  sinceTremor += dt;
  if (sinceTremor >= kSecondsPerTremor) {
    sinceTremor = 0;
    tremor = normalDraw() * (kTremor + kTremorPerSecond * static_cast<double>(playedFor));
  }
  return std::clamp(aim(lean, readings) + tremor, -1.0, 1.0);
}

void TiltBot::reset() { *this = TiltBot(); }

}  // namespace quillop
