// What a bot with a skill holds: the skill and a random stream of its own
// (never the game's), started again from its seed so a seeded run replays.
#pragma once

#include <random>

namespace quillop {

template <class Skill>
class SkilledBot {
 public:
  SkilledBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill), random_(seed) {}

  // Another player: a new skill and a stream of its own from `seed`.
  void setSkill(Skill skill, unsigned seed) {
    skill_ = skill;
    seed_ = seed;
    restartStream();
  }

 protected:
  void restartStream() { random_.seed(seed_); }
  const Skill& skill() const { return skill_; }
  std::minstd_rand& random() { return random_; }

 private:
  unsigned seed_;
  Skill skill_;
  std::minstd_rand random_;
};

}  // namespace quillop
