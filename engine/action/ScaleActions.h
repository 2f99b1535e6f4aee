// Scale actions, uniform or per axis. Both end exactly on their target.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ScaleTo : public IntervalAction {
 public:
  static RefPtr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
  static RefPtr<ScaleTo> create(float duration, float sx, float sy);
  RefPtr<Action> clone() const override { return create(duration_, endX_, endY_); }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}

 protected:
  float startX_ = 1;
  float startY_ = 1;
  float endX_;
  float endY_;
};

// Ends at the start scale times the factor (0 allowed).
class ScaleBy : public ScaleTo {
 public:
  static RefPtr<ScaleBy> create(float duration, float factor) { return create(duration, factor, factor); }
  static RefPtr<ScaleBy> create(float duration, float fx, float fy);
  RefPtr<Action> clone() const override { return create(duration_, factorX_, factorY_); }
  void startWithTarget(Node* target) override;
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}

 private:
  float factorX_;
  float factorY_;
};

}  // namespace engine
