// Plays level 5 like an attentive player: it notes the cup the egg is shown
// under, follows every move of the shuffle it sees, and taps the cup it
// believes holds the egg after a reaction time. Fast moves can slip past it:
// below kSureMoveSeconds a swap is missed now and then, more often the faster
// it is, and a missed swap leaves its guess where it was.
#pragma once

#include <optional>
#include <random>
#include <utility>

namespace quillop {

class ShellBot {
 public:
  static constexpr float kReactionSeconds = 0.6f;
  static constexpr float kSureMoveSeconds = 0.4f;
  // Chance of missing a swap per second it is shorter than kSureMoveSeconds.
  static constexpr double kMissPerSecond = 0.5;

  // The egg was shown under the cup at `place`.
  void seeEgg(int place);
  // A move of `seconds` that exchanges two places, or a feint (nothing).
  void seeMove(std::optional<std::pair<int, int>> swapped, float seconds);
  // Advances by dt; returns the cup to tap now, or -1.
  int step(float dt, bool answering);
  void reset();

  int guess() const { return trackedCup; }

 private:
  int trackedCup = 0;
  float answeringFor = 0;
  bool tapped = false;
  std::minstd_rand random{5};
};

}  // namespace quillop
