// Plays level 4 like a steady but tiring player: it tilts the device so that
// the next reading turns the glass back upright, never holds it level (a
// level device lets the glass run away), and its hand trembles more the
// longer it plays.
#pragma once

#include <random>

namespace quillop {

class TiltBot {
 public:
  // Below this the game takes the device as held level.
  static constexpr double kLevelBand = 0.1;
  // The least tilt the bot leans with when upright needs less.
  static constexpr double kSmallestTilt = 0.12;
  // Hand tremor (in g, one standard deviation) at the start, and its growth
  // per second of play.
  static constexpr double kTremor = 0.01;
  static constexpr double kTremorPerSecond = 0.0012;
  // A new tremor is felt this often.
  static constexpr float kSecondsPerTremor = 0.4f;

  // Advances by dt seeing the glass's lean (degrees, positive right) and the
  // readings the game has taken; returns the sideways tilt x (g) to hold.
  double step(float dt, float lean, float readings);
  void reset();

  // One standard normal draw from the bot's own stream (Box-Muller).
  double normalDraw();

  // The tilt that turns a glass at `lean` upright on the reading after
  // `readings`, kept out of the level band.
  static double aim(float lean, float readings);

 private:
  float playedFor = 0;
  float sinceTremor = kSecondsPerTremor;
  double tremor = 0;
  // Its own stream: a bot that drew from the game's would change the game.
  std::minstd_rand random{4};
};

}  // namespace quillop
