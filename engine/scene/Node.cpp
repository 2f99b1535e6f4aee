/*
 * Implements the scene tree: parent and child links, entering and leaving the stage, coordinates,
 * and drawing. Parents own their children through counted references, and children point back with
 * a plain pointer that is cleared on removal or when the parent dies. The child list stays sorted
 * by z order, which visit() relies on. Actions and timers are handed to the director's action
 * manager and scheduler, with the node as their target. Hooks such as onEnter() and onExit() may
 * change the tree, so the loops that call them walk a copy of the list.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Format.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Timer.h"

namespace engine {

RefPtr<Node> Node::create() { return makeRef<Node>(); }

Node::Node() = default;

Node::~Node() {
  for (auto& child : children_) {
    // A child held elsewhere outlives this node and must not keep a pointer to it.
    child->parent_ = nullptr;
    child->parentChanged();
  }
  if (Director::exists()) {
    Director& d = Director::shared();
    // The manager and the scheduler refer to nodes by plain pointer, so they must drop this one
    // before it is gone.
    d.actionManager().forget(this);
    d.scheduler().forget(this);
  }
  for (auto& action : actions_) action->stop();
}

void Node::setPosition(Vec2 p) {
  position_ = p;
  transformDirty_ = true;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

// --- hierarchy ---

void Node::addChild(RefPtr<Node> child) {
  if (!child) return;
  const int z = child->zOrder_;
  addChild(std::move(child), z);
}

void Node::addChild(RefPtr<Node> child, int z) {
  if (!child) return;
  const int tag = child->tag_;
  addChild(std::move(child), z, tag);
}

void Node::addChild(RefPtr<Node> child, int z, int tag) {
  // A child that already has a parent is left where it is; it must be removed from there first.
  if (!child || child->parent_) return;
  child->tag_ = tag;
  child->parent_ = this;
  // The reference is moved into the list below, so the later calls need this pointer.
  Node* raw = child.get();
  insertChild(std::move(child), z);
  raw->parentChanged();
  // The child enters last, when its parent link and place in the list are already set.
  if (running_) raw->onEnter();
}

void Node::insertChild(RefPtr<Node> child, int z) {
  child->zOrder_ = z;
  // upper_bound places the child after those of equal z, so later additions draw on top. Adding z
  // 0 to children at 0, 0 and 1 puts it at index 2.
  auto at = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int zz, const RefPtr<Node>& c) { return zz < c->zOrder_; });
  children_.insert(at, std::move(child));
}

Node* Node::getChildByTag(int tag) const {
  for (const auto& c : children_) {
    if (c->tag_ == tag) return c.get();
  }
  return nullptr;
}

void Node::detachChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Keeps the child alive through its hooks and the erase, which may drop the last other
  // reference.
  RefPtr<Node> keep(child);
  if (running_ && child->running_) child->onExit();
  if (cleanup) child->cleanup();
  // onExit may have reordered or removed children.
  it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  child->parent_ = nullptr;
  children_.erase(it);
  child->parentChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
  // Removal edits children_, so the loop walks a copy, which also keeps the children alive until
  // it ends.
  std::vector<RefPtr<Node>> snapshot = children_;
  for (auto& child : snapshot) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  RefPtr<Node> keep = *it;
  // The child stays on the stage, with no exit or enter. Even at an unchanged z it moves behind
  // its equals in the list and so draws above them.
  children_.erase(it);
  insertChild(std::move(keep), z);
}

void Node::moveToParentKeepingPlace(Node* newParent, int z) {
  if (!newParent || newParent == parent_) {
    if (parent_) parent_->reorderChild(this, z);
    return;
  }
  RefPtr<Node> keep(this);
  // Just the position is carried over; rotation and scale now combine with the new parent's. With
  // unscaled, unrotated parents whose origins are at (100, 0) and (40, 0) in the world, a node at
  // (10, 5) moves to (70, 5).
  const Vec2 world = parent_ ? parent_->convertToWorldSpace(position_) : position_;
  // Passing false keeps the actions and timers, which a cleanup would end.
  if (parent_) parent_->removeChild(this, false);
  position_ = newParent->convertToNodeSpace(world);
  transformDirty_ = true;
  newParent->addChild(keep, z);
}

// --- stage ---

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of their hooks is entered by
  // addChild().
  running_ = true;
  paused_ = false;
  activeFromStep_ = Director::shared().nextStep();
  std::vector<RefPtr<Node>> snapshot = children_;
  for (auto& child : snapshot) {
    // An earlier child's hook may have removed this one or already brought it onto the stage.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onExit() {
  std::vector<RefPtr<Node>> snapshot = children_;
  for (auto& child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  // Cleared after the children have left, so during their hooks this node still counts as running.
  running_ = false;
}

void Node::cleanup() {
  // Unlike onExit(), this drops actions and timers for good, through the whole subtree and whether
  // or not the nodes are running.
  stopAllActions();
  unscheduleAllSelectors();
  std::vector<RefPtr<Node>> snapshot = children_;
  for (auto& child : snapshot) child->cleanup();
}

// --- coordinates ---

AffineTransform Node::nodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  // Translate by minus the anchor, scale, rotate, translate by the position:
  // the products of those matrices with their zeros and ones left out, which
  // gives the same numbers.
  const float ax = -(anchor_.x * contentSize_.width);
  const float ay = -(anchor_.y * contentSize_.height);
  // A 100 by 50 node with anchor (0.5, 0.5), scale 2 and position (300, 200) starts with a
  // translation of (-100, -50) and ends with (200, 150). Its centre (50, 25) then maps to (300,
  // 200), so the anchor point sits on the position.
  AffineTransform t{scaleX_, 0, 0, scaleY_, scaleX_ * ax, scaleY_ * ay};
  if (rotation_ != 0) {
    const AffineTransform r = AffineTransform::rotationDegrees(rotation_);
    // Before rotation, t.b and t.c are zero, so their terms are left out.
    t = {r.a * t.a, r.b * t.a, r.c * t.d, r.d * t.d, r.a * t.tx + r.c * t.ty, r.b * t.tx + r.d * t.ty};
  }
  t.tx += position_.x;
  t.ty += position_.y;
  transform_ = t;
  // The cached matrix is reused until a setter marks it dirty, so code that changes an input of it
  // must set the flag, as setPosition() does.
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor's transform is applied after the ones below it, so the walk must go upwards from
  // the node.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().after(t);
  return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToWorldSpace(Vec2 p) const { return nodeToWorldTransform().apply(p); }

Vec2 Node::convertToNodeSpace(Vec2 p) const { return worldToNodeTransform().apply(p); }

// --- actions ---

Action* Node::runAction(RefPtr<Action> action) {
  if (!action) return nullptr;
  Action* raw = action.get();
  // Starting from the next step means that an action begun during a step does not advance in that
  // same step.
  Director::shared().actionManager().run(this, std::move(action), Director::shared().nextStep());
  return raw;
}

void Node::stopAction(Action* action) {
  if (action) Director::shared().actionManager().stop(this, action);
}

void Node::stopAllActions() {
  if (!actions_.empty()) Director::shared().actionManager().stopAll(this);
}

size_t Node::numberOfRunningActions() const {
  return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(),
                                           [](const RefPtr<Action>& a) { return a->isRunning(); }));
}

// --- timers ---

void Node::scheduleSelector(TimerSelector fn, float interval, unsigned repeat, float delay) {
  Director& d = Director::shared();
  // A timer's key is either a member function or a name, and unscheduling must build the same key
  // to find it. The lambda holds a plain this, which is why the destructor has the scheduler
  // forget the node.
  d.scheduler().schedule(this, TimerKey{fn, {}}, [this, fn](float dt) { (this->*fn)(dt); },
                         TimerSpec{interval, repeat, delay}, d.nextStep());
}

void Node::unscheduleSelector(TimerSelector fn) {
  Director::shared().scheduler().unschedule(this, TimerKey{fn, {}});
}

bool Node::isSelectorScheduled(TimerSelector fn) const {
  return Director::shared().scheduler().isScheduled(this, TimerKey{fn, {}});
}

void Node::schedule(const std::string& name, std::function<void(float)> fn, float interval,
                    unsigned repeat, float delay) {
  Director& d = Director::shared();
  d.scheduler().schedule(this, TimerKey{nullptr, name}, std::move(fn),
                         TimerSpec{interval, repeat, delay}, d.nextStep());
}

void Node::unschedule(const std::string& name) {
  Director::shared().scheduler().unschedule(this, TimerKey{nullptr, name});
}

bool Node::isScheduled(const std::string& name) const {
  return Director::shared().scheduler().isScheduled(this, TimerKey{nullptr, name});
}

void Node::unscheduleAllSelectors() { Director::shared().scheduler().unscheduleAll(this); }

void Node::scheduleUpdate() {
  Director& d = Director::shared();
  d.scheduler().scheduleUpdate(this, d.nextStep());
}

void Node::unscheduleUpdate() { Director::shared().scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

// Pauses this node alone; its children have flags of their own. Entering the stage clears the
// flag.
void Node::pauseSchedulerAndActions() { paused_ = true; }

void Node::resumeSchedulerAndActions() {
  if (!paused_) return;
  paused_ = false;
  // Resumed during a step: advance from the next one, like anything started now.
  activeFromStep_ = std::max(activeFromStep_, Director::shared().nextStep());
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Hiding a node hides its whole subtree.
  if (!visible_) return;
  const AffineTransform world = parentToWorld.after(nodeToParentTransform());
  size_t i = 0;
  // Children at z -1, 0 and 2 draw as -1, then the node itself, then 0 and 2. This loop can stop
  // at the first z that is not negative because the list is sorted.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) visitChild(i, renderer, world);
  draw(renderer, world);
  for (; i < children_.size(); ++i) visitChild(i, renderer, world);
}

void Node::visitChild(size_t i, Renderer& renderer, const AffineTransform& world) {
  // Children are separate heap blocks: one a few places ahead starts loading
  // now. Five lines hold a node and a sprite's drawing fields after it.
  constexpr size_t kAhead = 8, kBytes = 5 * kCacheLine;
  // While child 3 of 20 is drawn, child 11 is loading; the last eight children have nothing that
  // far ahead.
  if (i + kAhead < children_.size()) prefetchLines(children_[i + kAhead].get(), kBytes);
  children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

std::string Node::className() const {
  // typeid on a polymorphic object gives the dynamic type, so a subclass reports its own name.
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates its result with malloc, so it is released with free, which accepts
  // the null of a failed call.
  std::free(demangled);
  // Drops the namespace: "engine::Menu" becomes "Menu".
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

std::string Node::describe() const {
  std::string line = className();
  if (tag_ != kTagInvalid) line += format(" tag=%d", tag_);
  line += format(" pos=(%.1f,%.1f)", position_.x, position_.y);
  if (!visible_) line += " hidden";
  return line;
}

}  // namespace engine
