/*
 * Edits a name in memory and hands it to a callback once the player confirms. Taps and physical
 * keys meet in the same three actions: type, erase and finish. Typing and erasing decode the UTF-8
 * text to whole characters, change it, encode it again and redraw the field. Finishing settles the
 * final name, closes the overlay and only then calls back. Until that moment the caller's name is
 * untouched.
 */
#include "game/screens/party/NameKeyboard.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "game/core/Common.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/prompts/PromptLayout.h"

namespace quillop {

namespace {

constexpr const char* kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Between neighbouring keys and rows, in the keyboard's own points.
constexpr float kKeyPitch = 60;
constexpr float kRowPitch = 76;
// Ten keys of 60 and a margin of 20 on either side: 640 points.
constexpr float kKeyboardWidth = 10 * kKeyPitch + 40;
// The panel's middle over the bottom row of keys, in the keyboard's points.
constexpr float kPanelMiddle = 192;

// Also true for an empty text, so a field erased completely counts as blank.
bool onlySpaces(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

engine::RefPtr<NameKeyboard> NameKeyboard::create(const std::string& name, const std::string& startText, Done done) {
  return engine::makeRef<NameKeyboard>(name, startText, std::move(done));
}

NameKeyboard::NameKeyboard(const std::string& name, const std::string& startText, Done done)
    : original_(name), text_(startText), done_(std::move(done)) {
  prompt::addMask(*this);

  // The keys stand on a block that shrinks to a narrow screen, over the bottom.
  auto block = engine::Node::create();
  const float scale = visible::fitScale(kKeyboardWidth);
  block->setScale(scale);
  block->setPosition(320, visible::safeBottom() + 60 * scale);
  addChild(block);
  // One panel under the hint, the field and the keys, so the screen below stays out of the way.
  addSprite(*block, {.file = "party_keyboard_bg.png", .position = {0, kPanelMiddle}, .z = -1});

  std::vector<engine::RefPtr<engine::MenuItem>> items;
  // One handler serves every key: the two control codes choose an action, and other codes are
  // typed. The code is captured by value because the handler runs long after this loop has ended.
  const auto addKey = [&](char key, const char* image, engine::Vec2 at, const std::string& caption) {
    auto item = imageButton(image, at, [this, key](engine::MenuItem*) {
      engine::Audio::shared().playEffect("click.mp3");
      if (key == '\b') {
        erase();
      } else if (key == '\n') {
        finish();
      } else {
        typeOnScreen(key);
      }
    });
    if (!caption.empty()) {
      auto letter = partyLabel(caption, 34);
      letter->setColor(kPartyInk);
      letter->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2 + 2);
      item->addChild(letter);
    }
    // These plain pointers serve keyFor; the menu built from items keeps the keys alive.
    keys_.emplace_back(key, item.get());
    items.push_back(item);
  };
  for (int row = 0; row < 3; ++row) {
    const std::string letters = kLetterRows[row];
    // The letter rows stand at y 228, 152 and 76, which leaves y 0 for space and OK.
    const float y = kRowPitch * static_cast<float>(3 - row);
    // Row 3 leaves room for backspace at its right.
    const float first = -kKeyPitch * (static_cast<float>(letters.size()) - 1) / 2 - (row == 2 ? kKeyPitch : 0);
    // The first row's ten letters run from x -270 to 270. The third row's seven run from -240 to
    // 120, so backspace at 240 clears the last of them.
    for (size_t i = 0; i < letters.size(); ++i) {
      addKey(letters[i], "party_key.png", {first + kKeyPitch * static_cast<float>(i), y}, std::string(1, letters[i]));
    }
  }
  addKey('\b', "party_key_back.png", {3.5f * kKeyPitch + 30, kRowPitch}, "");
  addKey(' ', "party_key_space.png", {-40, 0}, "");
  addKey('\n', "party_key_ok.png", {3.5f * kKeyPitch, 0}, "");
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  block->addChild(menu);

  // The field is a child of the layer, not of the shrinking block, so the block's scale is applied
  // by hand. It sits 324 points above the block at full size and 162 at scale 0.5.
  const float fieldY = block->getPositionY() + scale * (4 * kRowPitch + 20);
  auto field = addSprite(*this, {.file = "party_name_field.png", .position = {320, fieldY}, .scale = scale});
  auto label = engine::LabelTTF::create("", "AvenirNextCondensed-Heavy", 40, {field->getContentSize().width - 30, 60},
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  label->setColor(kPartyInk);
  label->setPosition(field->getContentSize().width / 2, field->getContentSize().height / 2);
  field->addChild(label);
  field_ = label.get();

  auto hint = partyLabel(Common::getLocalString("party_name_hint"), 36);
  hint->setColor(kPartyInk);
  hint->setPosition(320, fieldY + scale * 70);
  addChild(hint);
  refresh();
}

engine::MenuItem* NameKeyboard::keyFor(char key) const {
  for (const auto& [k, item] : keys_) {
    if (k == key) return item;
  }
  return nullptr;
}

// Listening is paired with onExit, so the keyboard holds this overlay as a listener only while it
// is on stage.
void NameKeyboard::onEnter() {
  engine::Layer::onEnter();
  engine::Director::shared().keyboard().listen(this, this);
}

void NameKeyboard::onExit() {
  engine::Director::shared().keyboard().stopListening(this);
  engine::Layer::onExit();
}

// Physical text is taken with the case it arrives in; only the on-screen keys go through the
// capital rule of typeOnScreen.
void NameKeyboard::keyTyped(const engine::KeyEvent& event) {
  switch (event.press) {
    case engine::KeyPress::Text: type(event.text); break;
    case engine::KeyPress::Backspace: erase(); break;
    case engine::KeyPress::Enter: finish(); break;
  }
}

// The keys show capitals; a word goes on in small letters.
void NameKeyboard::typeOnScreen(char key) {
  // Tapping A, N, N, space, L, E, E gives "Ann Lee". The test looks at the text so far, so a start
  // text that ends inside a word goes on in small letters.
  const bool startsWord = text_.empty() || text_.back() == ' ';
  if (key >= 'A' && key <= 'Z' && !startsWord) key = static_cast<char>(key - 'A' + 'a');
  type(std::string(1, key));
}

void NameKeyboard::type(const std::string& typed) {
  std::vector<char32_t> name = engine::decodeUtf8(text_);
  // The limit counts characters, not bytes, so an accented letter takes one place. With 10
  // characters present, a typed run of 5 adds its first 2 and the rest is dropped.
  for (char32_t c : engine::decodeUtf8(typed)) {
    if (name.size() >= kLongestName) break;
    // Control characters never reach a name.
    if (c < 0x20 || c == 0x7F) continue;
    name.push_back(c);
  }
  text_ = engine::encodeUtf8(name);
  refresh();
}

// Removes one whole character; cutting a single byte could leave broken UTF-8 behind. An empty
// text stays empty.
void NameKeyboard::erase() {
  std::vector<char32_t> name = engine::decodeUtf8(text_);
  if (!name.empty()) name.pop_back();
  text_ = engine::encodeUtf8(name);
  refresh();
}

void NameKeyboard::finish() {
  // Blank input falls back to the name given at the start. Trailing spaces are then cut and
  // leading ones kept, so " Ann  " becomes " Ann".
  std::string name = onlySpaces(text_) ? original_ : text_;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // Closing can release this overlay and its members, so the callback and the name are held in
  // locals first.
  const Done done = done_;
  prompt::close(*this);
  done(name);
}

// The bar is a cursor that exists only in the label; text_ does not contain it.
void NameKeyboard::refresh() { field_->setString(text_ + "|"); }

}  // namespace quillop
