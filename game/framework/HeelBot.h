// Plays the heel-stack game like a steady player: it watches the hammer ride,
// and once taps count again and it has had a look, it swings so the blow
// lands on one of the heights it aims at. Its timing wavers by a spread of
// its own (a stream of its own, never the game's), which at the hammer's
// speed turns into blows that land off the aimed height.
#pragma once

#include <vector>

#include "game/framework/SkilledBot.h"

namespace quillop {

struct HeelBotSkill {
  // Standard deviation of the moment of the press, in seconds.
  float timingSpreadSeconds = 0.012f;
  // Seconds from taps counting again to the first press it considers.
  float lookSeconds = 0.3f;
};

class HeelBot : public SkilledBot<HeelBotSkill> {
 public:
  using Skill = HeelBotSkill;
  using SkilledBot::SkilledBot;

  // Advances by dt seeing whether a tap would swing, the hammer's height and
  // the heights worth hitting; true when it presses now.
  bool step(float dt, bool ready, float hammer, const std::vector<double>& aims);
  void reset();

 private:
  float readyFor = 0;
  float lastHammer = -1;
  bool hasWaver = false;
  float waver = 0;
};

}  // namespace quillop
