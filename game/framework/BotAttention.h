// How closely a bot of some skill watches its mini-game: a skill of 1 never
// looks away; lower skills now and then doze for a moment, missing whatever
// happens meanwhile. One setting that weakens every level's bot alike, drawn
// from a generator of its own (never the game's stream).
#pragma once

#include <random>

namespace quillop {

class BotAttention {
 public:
  // `skill` from 0 (dozes most of the time) to 1 (always watching).
  explicit BotAttention(double skill = 1, unsigned seed = 1);

  // Advances by `dt` seconds; true while the bot is watching this step.
  bool watching(float dt);
  double skill() const { return skill_; }

 private:
  double skill_;
  std::minstd_rand random_;
  // Seconds of doze still to go.
  double dozeLeft_ = 0;
};

}  // namespace quillop
