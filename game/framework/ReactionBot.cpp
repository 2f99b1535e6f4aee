/*
 * Waits out the reaction time on each new thing shown, then answers, sometimes wrongly.
 */
#include "game/framework/ReactionBot.h"

namespace quillop {

int ReactionBot::step(float dt, int answer, int shown) {
  if (answer < 0) return -1;
  if (shown != watched) {
    watched = shown;
    seenFor = 0;
    return -1;
  }
  seenFor += dt;
  if (seenFor < skill_.reactionSeconds) return -1;
  seenFor = 0;
  std::uniform_real_distribution<double> chance(0, 1);
  // Fewer than two answers leave no wrong button, and the remainder below would divide by zero.
  if (answers_ < 2 || chance(random) >= skill_.slipChance) return answer;
  const int other = 1 + static_cast<int>(random() % static_cast<unsigned>(answers_ - 1));
  // With 4 answers and answer 2, offsets 1 to 3 give 3, 0 or 1, never 2.
  return (answer + other) % answers_;
}

void ReactionBot::reset() { *this = ReactionBot(answers_, seed_, skill_); }

}  // namespace quillop
