// A scrolling view: a container node moved under a fixed view rectangle. The
// finger drags the container (past either end if it likes); after release the
// view glides on by itself on its own timers and springs back into range. It
// sees touches inside its view before menus and never swallows them, so menus
// inside the container still get their taps.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  // Called on every change of the content offset.
  virtual void scrollViewDidScroll(ScrollView* view) = 0;
  virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Layer {
 public:
  static RefPtr<ScrollView> create(Size viewSize, RefPtr<Node> container = nullptr);
  ScrollView(Size viewSize, RefPtr<Node> container);

  Node* getContainer() const { return container_.get(); }
  void setContainer(RefPtr<Node> container);
  Size getViewSize() const { return viewSize_; }
  void setViewSize(Size size);
  ScrollDirection getDirection() const { return direction_; }
  void setDirection(ScrollDirection d) { direction_ = d; }
  void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // The container's origin relative to the view; 0 down to minContainerOffset().
  Vec2 getContentOffset() const;
  void setContentOffset(Vec2 offset, bool animated = false);
  // Moves there over the duration (seconds, 0 = at once), reporting each step.
  void setContentOffsetInDuration(Vec2 offset, float duration);
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return {0, 0}; }

  // True while a finger drags the content.
  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }

  void registerWithTouchDispatcher() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

 private:
  Vec2 restrict(Vec2 delta) const;
  Vec2 clampToRange(Vec2 offset) const;
  void glide(float dt);
  void animateStep(float dt);
  void stopMoving();
  void notifyScrolled();

  Size viewSize_;
  RefPtr<Node> container_;
  ScrollDirection direction_ = ScrollDirection::Both;
  ScrollViewDelegate* delegate_ = nullptr;

  bool dragging_ = false;
  bool touchMoved_ = false;
  int trackedTouch_ = -1;
  Vec2 scrollDistance_;

  Vec2 animationFrom_;
  Vec2 animationTo_;
  float animationDuration_ = 0;
  float animationElapsed_ = 0;
};

}  // namespace engine
