/*
 * Queues typed keys and hands them to the single listener, checking afresh before each key that
 * its owner can receive it.
 */
#include "engine/input/Keyboard.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

void Keyboard::listen(Node* owner, KeyboardDelegate* delegate) {
  owner_ = owner;
  delegate_ = delegate;
}

void Keyboard::stopListening(const KeyboardDelegate* delegate) {
  // A field that has already been replaced must not silence its successor.
  if (delegate_ != delegate) return;
  owner_ = nullptr;
  delegate_ = nullptr;
}

void Keyboard::queue(KeyEvent event) { queued_.push_back(std::move(event)); }

void Keyboard::deliverQueued() {
  std::deque<KeyEvent> events;
  // Taken out first, so keys queued by a callback wait for the next delivery.
  events.swap(queued_);
  for (const KeyEvent& event : events) {
    // A key may end the editing, or a new field may take over.
    if (delegate_ == nullptr || owner_ == nullptr || !owner_->isRunning() || owner_->isPaused()) continue;
    RefPtr<Node> keep(owner_);
    delegate_->keyTyped(event);
  }
}

void Keyboard::reset() {
  owner_ = nullptr;
  delegate_ = nullptr;
  queued_.clear();
}

}  // namespace engine
