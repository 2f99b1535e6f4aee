// A bot's player for mini-games that put a question and wait for the right
// button: it sees a question open, thinks for a while, answers, and now and
// then slips. A question that stays open after a tap (several buttons to
// press) gets its next tap a little later. Its draws come from a generator of
// its own, so its play never moves the game's random stream.
#pragma once

#include <random>

namespace quillop {

class AnswerBot {
 public:
  struct Skill {
    // Seconds from a question opening to the first tap, drawn evenly.
    float thinkAtLeast = 0.5f;
    float thinkAtMost = 1.0f;
    // Seconds between taps on a question that stays open.
    float betweenTaps = 0.1f;
    // Percent of answers that go to a wrong button.
    int slipPercent = 0;
  };

  explicit AnswerBot(Skill skill) : skill_(skill) {}

  // Advances by dt with whether a question waits for an answer; true when
  // the bot taps now.
  bool step(float dt, bool questionOpen);
  // Whether the tap the bot makes now goes wrong (drawn once per tap).
  bool slips();
  void reset();
  void setSkill(Skill skill) { skill_ = skill; }
  const Skill& skill() const { return skill_; }

 private:
  static constexpr unsigned kSeed = 20261225;

  Skill skill_;
  std::minstd_rand random_{kSeed};
  bool wasOpen_ = false;
  float waitLeft_ = 0;
};

}  // namespace quillop
