#include "game/screens/prompts/PromptLayout.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/screens/ImageButton.h"

namespace quillop::prompt {
namespace {

void addMenu(engine::Layer& prompt, const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  prompt.addChild(menu);
}

}  // namespace

void addMask(engine::Layer& prompt) {
  auto shade = engine::Sprite::create("pause_mask.png");
  shade->setPosition(320, 568);
  prompt.addChild(shade);
  prompt.setModal(true);
}

void addPanel(engine::Layer& prompt, const std::string& titleImage) {
  auto panel = engine::Sprite::create("tips_bg.png");
  panel->setPosition(320, 568);
  prompt.addChild(panel);
  auto title = engine::Sprite::create(titleImage);
  title->setPosition(320, 808);
  prompt.addChild(title);
}

void addText(engine::Layer& prompt, const std::string& text, engine::Vec2 position, engine::Size box,
             engine::TextVAlignment vAlign) {
  auto label = engine::LabelTTF::create(text, "Arial", 33, box, engine::TextHAlignment::Left, vAlign);
  label->setPosition(position);
  prompt.addChild(label);
}

void addNoYesButtons(engine::Layer& prompt, engine::MenuCallback no, engine::MenuCallback yes) {
  addMenu(prompt, {imageButton("tips_no.png", {190, 338}, std::move(no)), imageButton("tips_yes.png", {450, 338}, std::move(yes))});
}

void addOkButton(engine::Layer& prompt, engine::MenuCallback ok) {
  addMenu(prompt, {imageButton("tips_ok.png", {320, 318}, std::move(ok))});
}

void close(engine::Layer& prompt) { prompt.removeFromParent(); }

}  // namespace quillop::prompt
