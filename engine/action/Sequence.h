// Runs copies of its actions one after another; time left over when one ends
// goes to the next, and instant actions run as soon as they are reached. The
// same instance may appear several times. An endless repeat may come last.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

class Sequence : public Action {
 public:
  static RefPtr<Sequence> create(std::initializer_list<RefPtr<Action>> actions);
  static RefPtr<Sequence> create(const std::vector<RefPtr<Action>>& actions);
  RefPtr<Action> clone() const override;

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return index_ >= actions_.size(); }
  float leftover() const override { return leftover_; }
  void stop() override;
  // Waiting while the action it is in waits.
  std::optional<Wait> currentWait() const override;
  void endWait(float elapsed) override;

  explicit Sequence(std::vector<RefPtr<Action>> copies);

 private:
  // Moves to the action at `index`, or past the end.
  void goTo(size_t index);

  std::vector<RefPtr<Action>> actions_;
  // actions_[index_], kept at hand so a step need not read the list.
  Action* current_ = nullptr;
  uint32_t index_ = 0;
  bool currentStarted_ = false;
  float leftover_ = 0;
};

}  // namespace engine
