// Typed text from a physical keyboard (or the system's on-screen one): the
// host queues what was typed, and the engine hands it at the start of the
// next step to the one listener, the field being edited. Typing while nothing
// listens, or while the listener's owner is off stage or paused, is dropped.
#pragma once

#include <deque>
#include <string>

namespace engine {

class Node;

enum class KeyPress {
  Text,       // `text` holds what was typed (UTF-8)
  Backspace,  // removes the character before the caret
  Enter,      // ends the editing
};

struct KeyEvent {
  KeyPress press = KeyPress::Text;
  std::string text;
};

class KeyboardDelegate {
 public:
  virtual ~KeyboardDelegate() = default;
  virtual void keyTyped(const KeyEvent& event) = 0;
};

class Keyboard {
 public:
  // The listener from now on; replaces any other.
  void listen(Node* owner, KeyboardDelegate* delegate);
  // Stops `delegate` listening, when it is the listener.
  void stopListening(const KeyboardDelegate* delegate);
  bool isListening(const KeyboardDelegate* delegate) const { return delegate_ == delegate && delegate != nullptr; }

  void queue(KeyEvent event);
  void deliverQueued();
  void reset();

 private:
  Node* owner_ = nullptr;
  KeyboardDelegate* delegate_ = nullptr;
  std::deque<KeyEvent> queued_;
};

}  // namespace engine
