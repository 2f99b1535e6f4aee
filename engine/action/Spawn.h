// Runs copies of its actions together; it lasts as long as the longest, and
// the shorter ones hold their end state.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Spawn : public Action {
 public:
  static RefPtr<Spawn> create(std::initializer_list<RefPtr<Action>> actions);
  static RefPtr<Spawn> create(const std::vector<RefPtr<Action>>& actions);
  RefPtr<Action> clone() const override;

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  float leftover() const override { return leftover_; }
  void stop() override;

  explicit Spawn(std::vector<RefPtr<Action>> copies);

 private:
  std::vector<RefPtr<Action>> actions_;
  std::vector<bool> finished_;
  bool done_ = false;
  float leftover_ = 0;
};

}  // namespace engine
