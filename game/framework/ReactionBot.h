// A bot for the mini-games that show one thing to answer at a time (the
// lowest arrow, a fan's wish): a reaction time after something new is shown
// it presses the answer's button, and now and then its thumb slips onto
// another. It draws from a generator of its own, never the game's stream.
#pragma once

#include <random>

namespace quillop {

class ReactionBot {
 public:
  struct Skill {
    // Seconds from a new thing shown to the press.
    float reactionSeconds = 0.22f;
    // Chance that a press lands on a wrong button.
    double slipChance = 0.01;
  };

  // `answers` buttons to choose from; `seed` for the bot's own stream.
  ReactionBot(int answers, unsigned seed, Skill skill) : answers_(answers), seed_(seed), skill_(skill) {}

  // Advances by dt seeing the right answer (-1 while there is nothing to
  // answer) and a number that changes whenever a new thing is shown; returns
  // the button to press now, or -1.
  int step(float dt, int answer, int shown);
  void reset();

 private:
  int answers_;
  unsigned seed_;
  Skill skill_;
  int watched = -1;
  float seenFor = 0;
  std::minstd_rand random{seed_};
};

}  // namespace quillop
