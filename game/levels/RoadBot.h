// Plays level 9 like a good player: it watches the next bear to come up from
// behind and, a reaction time after that bear is the next one, steps out of
// its lane if it is the bear's lane, into a lane the bear after it does not
// use where it can. Now and then it does not notice the next bear at all, and
// now and then its thumb presses the other button. It keeps track of its own
// lane and draws from a generator of its own.
#pragma once

#include <random>
#include <vector>

namespace quillop {

class RoadBot {
 public:
  static constexpr int kLanes = 3;

  struct Skill {
    float reactionSeconds = 0.6f;
    // Seconds between two presses (a lane move takes 0.3 s).
    float pressGapSeconds = 0.35f;
    // Chance that a press goes to the other button.
    double slipChance = 0.0;
    // Chance that it overlooks the next bear and stays where it is.
    double lapseChance = 0.02;
  };

  RoadBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill) {}

  // Advances by dt seeing the lanes of the bears still coming, the next one
  // first, and how many have gone past; returns the button to press now (0
  // left, 1 right), or -1.
  int step(float dt, const std::vector<int>& comingLanes, int passed);
  void reset();
  int lane() const { return lane_; }

 private:
  int safeLane(const std::vector<int>& comingLanes) const;

  unsigned seed_;
  Skill skill_;
  int lane_ = 1;
  int watchedPassed = -1;
  size_t watchedCount = 0;
  float seenFor = 0;
  float sincePress = 1;
  bool overlooked = false;
  std::minstd_rand random{seed_};
};

}  // namespace quillop
