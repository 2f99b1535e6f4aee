// Plays level 17 like a steady-nerved player: it lets each clock run down and
// stops it once it reads a quarter of a second or less, one bomb per frame.
#pragma once

#include <array>

namespace quillop {

class BombBot {
 public:
  static constexpr int kStopAtMs = 250;

  // Given each bomb's time left and whether it is stopped, the bomb to stop
  // now (0 left, 1 middle, 2 right), or -1. The lowest clock goes first.
  static int pick(const std::array<int, 3>& msLeft, const std::array<bool, 3>& stopped);
};

}  // namespace quillop
