// Editing a player's name: a modal overlay with the name's field and an
// on-screen keyboard (letters, space, backspace, OK); a physical keyboard
// types into the same field, Enter for OK. Names are kept to 12 characters.
#pragma once

#include <functional>
#include <string>

#include "engine/input/Keyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MenuItem.h"

namespace quillop {

class NameKeyboard : public engine::Layer, public engine::KeyboardDelegate {
 public:
  static constexpr size_t kLongestName = 12;
  using Done = std::function<void(const std::string& name)>;

  // Edits `name`, starting from `startText` (empty for a name the game gave).
  // `done` gets the name on OK: `name` unchanged when only spaces are left.
  static engine::RefPtr<NameKeyboard> create(const std::string& name, const std::string& startText, Done done);
  NameKeyboard(const std::string& name, const std::string& startText, Done done);

  const std::string& text() const { return text_; }
  // The on-screen key for a character ('A'…'Z', ' '), or for backspace ('\b') and OK ('\n').
  engine::MenuItem* keyFor(char key) const;

  void keyTyped(const engine::KeyEvent& event) override;
  void onEnter() override;
  void onExit() override;

 private:
  void typeOnScreen(char key);
  void type(const std::string& typed);
  void erase();
  void finish();
  void refresh();

  std::string original_;
  std::string text_;
  Done done_;
  engine::LabelTTF* field_ = nullptr;
  std::vector<std::pair<char, engine::MenuItem*>> keys_;
};

}  // namespace quillop
