// The scene-graph node: a transform (position, anchor, rotation, scale), a
// z-ordered list of owned children, and the node's own actions and timers,
// which run only while the node is on the stage and not paused.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Node;

// A timer callback is a member function taking the seconds since its last firing.
using TimerSelector = void (Node::*)(float);

// Repeat count meaning "until cancelled".
inline constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Tag of a node or action nobody tagged. No game rule matches it.
inline constexpr int kTagInvalid = -1;

class Node : public Ref {
 public:
  static RefPtr<Node> create();
  Node();
  ~Node() override;

  // --- geometry (design points, degrees clockwise) ---
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

  // A fraction of the content size; the point that `position` places.
  const Vec2& getAnchorPoint() const { return anchor_; }
  virtual void setAnchorPoint(Vec2 a) {
    anchor_ = a;
    transformDirty_ = true;
  }

  const Size& getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) {
    contentSize_ = s;
    transformDirty_ = true;
  }

  float getRotation() const { return rotation_; }
  virtual void setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
  }

  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setScale(float s) { setScaleX(s); setScaleY(s); }
  virtual void setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
  }
  virtual void setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
  }

  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }

  // Opacity (0-255) and colour multiply what a node draws; plain nodes draw nothing.
  uint8_t getOpacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  const Color3B& getColor() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }

  int getTag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  void* getUserData() const { return userData_; }
  void setUserData(void* d) { userData_ = d; }

  // Axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect boundingBox() const;

  // --- hierarchy ---
  int getZOrder() const { return zOrder_; }
  Node* getParent() const { return parent_; }
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }

  // Children are drawn by z, then by the order they arrived at that z.
  void addChild(RefPtr<Node> child);
  void addChild(RefPtr<Node> child, int z);
  void addChild(RefPtr<Node> child, int z, int tag);
  // The first child with the tag, or null.
  Node* getChildByTag(int tag) const;
  // `cleanup` also cancels the child's and its descendants' actions and timers.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // Puts the child after every sibling that already has z.
  void reorderChild(Node* child, int z);
  // Moves this node under `newParent` at z, keeping its place on screen.
  void moveToParentKeepingPlace(Node* newParent, int z);

  // --- stage ---
  bool isRunning() const { return running_; }
  // Engine entry work: marks the node running, resumes its actions and timers,
  // then enters the children. Overrides call this first.
  virtual void onEnter();
  // Engine leaving work: leaves the children, then pauses the node. Overrides
  // do their own work first, then call this.
  virtual void onExit();
  // Cancels the actions and timers of this node and all its descendants.
  virtual void cleanup();

  // --- coordinates ---
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;

  // --- actions ---
  // Runs the action on this node; running an action that already runs here
  // restarts it. Returns the action.
  Action* runAction(RefPtr<Action> action);
  void stopAction(Action* action);
  void stopAllActions();
  size_t numberOfRunningActions() const;

  // --- timers ---
  // Interval 0 fires every step. A repeat count N fires N + 1 times. Scheduling
  // a timer that is already pending only updates its interval.
  template <class T>
  void schedule(void (T::*fn)(float), float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0) {
    scheduleSelector(static_cast<TimerSelector>(fn), interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*fn)(float), float delay) {
    scheduleSelector(static_cast<TimerSelector>(fn), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*fn)(float)) {
    unscheduleSelector(static_cast<TimerSelector>(fn));
  }
  template <class T>
  bool isScheduled(void (T::*fn)(float)) const {
    return isSelectorScheduled(static_cast<TimerSelector>(fn));
  }
  // Closure timers, identified by name instead of a member function.
  void schedule(const std::string& name, std::function<void(float)> fn, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void unschedule(const std::string& name);
  bool isScheduled(const std::string& name) const;

  // Cancels every timer of this node, the per-frame update included.
  void unscheduleAllSelectors();

  // The per-frame update calls update(dt) once every step.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);

  // Freezes this node's actions and timers, also ones added while paused.
  // One resume undoes any number of pauses.
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();
  bool isPaused() const { return paused_; }

  // --- drawing ---
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

  // Class name for tree dumps and checks ("Sprite", "LevelLayer1").
  std::string className() const;
  // One line for tree dumps: class, tag, position, visibility and what the
  // node shows. Subclasses add what they show.
  virtual std::string describe() const;

  // The scheduler's record of this node's timers.
  struct TimerList;

 protected:
  // Called after the node was added to a parent or taken from it.
  virtual void parentChanged() {}

 private:
  friend class ActionManager;
  friend class Scheduler;

  void insertChild(RefPtr<Node> child, int z);
  void visitChild(size_t i, Renderer& renderer, const AffineTransform& world);
  void detachChild(Node* child, bool cleanup);
  void scheduleSelector(TimerSelector fn, float interval, unsigned repeat, float delay);
  void unscheduleSelector(TimerSelector fn);
  bool isSelectorScheduled(TimerSelector fn) const;
  // True when actions and timers may advance in the given step.
  bool isActiveInStep(uint64_t step) const { return running_ && !paused_ && step >= activeFromStep_; }

  // What every step and every frame reads or writes of an animated node comes
  // first, together: a scene of thousands of moving nodes then costs fewer
  // cache lines a frame. The rest follows.
  bool running_ = false;
  bool paused_ = false;
  // nodeToParentTransform, made again only after the geometry changed.
  mutable bool transformDirty_ = true;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  uint16_t actionsLocked_ = 0;
  // The node's one action only waits, and the action manager sums each
  // step's dt for it (waitElapsed_) instead of stepping it.
  bool waiting_ = false;
  uint64_t activeFromStep_ = 0;
  // Owned by the action manager.
  std::vector<RefPtr<Action>> actions_;
  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float rotation_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
  mutable AffineTransform transform_;
  int zOrder_ = 0;
  std::vector<RefPtr<Node>> children_;

  int tag_ = kTagInvalid;
  // Places in the action manager's and scheduler's lists.
  int actionSlot_ = -1;
  int timerSlot_ = -1;
  int updateSlot_ = -1;
  // The sum of a wait (Action::currentWait) and where it ends.
  float waitElapsed_ = 0;
  float waitUntil_ = 0;
  void* userData_ = nullptr;
  Node* parent_ = nullptr;
  uint64_t updateFromStep_ = 0;
  std::unique_ptr<TimerList> timers_;
};

}  // namespace engine
