/*
 * Places the shared parts of a prompt on the caller's layer. The mask goes on the layer itself,
 * while addPanel makes a tagged group; text and buttons look that group up by its tag and become
 * its children, so they shrink with the panel. For that, addPanel has to run before them.
 */
#include "game/screens/prompts/PromptLayout.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/ScreenParts.h"

namespace quillop::prompt {
namespace {

// The panel with everything on it, shrunk about the middle of the screen
// where it is wider than a narrow screen; the mask stays screen-sized.
constexpr int kPanelTag = 1;
constexpr float kPanelMargin = 6;
const engine::Vec2 kMiddle(320, 568);

engine::Node& panelOf(engine::Layer& prompt) {
  engine::Node* panel = prompt.getChildByTag(kPanelTag);
  // Without a panel the parts go straight on the prompt, unscaled, and a panel added later does
  // not take them in.
  return panel ? *panel : prompt;
}

void addMenu(engine::Node& parent, const std::vector<engine::RefPtr<engine::MenuItem>>& items) {
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  parent.addChild(menu);
}

}  // namespace

void addMask(engine::Layer& prompt) {
  addSprite(prompt, {.file = "pause_mask.png", .position = kMiddle});
  prompt.setModal(true);
}

void addPanel(engine::Layer& prompt, const std::string& titleImage) {
  auto group = engine::Node::create();
  prompt.addChild(group, 0, kPanelTag);
  auto panel = engine::Sprite::create("tips_bg.png");
  panel->setPosition(kMiddle);
  group->addChild(panel);
  auto title = engine::Sprite::create(titleImage);
  title->setPosition(320, 808);
  group->addChild(title);
  // The margin counts on both sides: a panel 600 wide is fitted as 612.
  const float fit = visible::fitScale(panel->getContentSize().width + 2 * kPanelMargin);
  group->setScale(fit);
  // Scaling works about the group's origin, so this shift holds the middle still: a child at
  // kMiddle lands on kMiddle * fit + kMiddle * (1 - fit), which is kMiddle again. A fit of 0.9
  // moves the group to (32, 56.8), and a fit of 1 leaves it at the origin.
  group->setPosition(kMiddle * (1 - fit));
}

void addText(engine::Layer& prompt, const std::string& text, engine::Vec2 position, engine::Size box,
             engine::TextVAlignment vAlign) {
  auto label = engine::LabelTTF::create(text, "Arial", 33, box, engine::TextHAlignment::Left, vAlign);
  label->setPosition(position);
  panelOf(prompt).addChild(label);
}

void addNoYesButtons(engine::Layer& prompt, engine::MenuCallback no, engine::MenuCallback yes) {
  addMenu(panelOf(prompt),
          {imageButton("tips_no.png", {190, 338}, std::move(no)), imageButton("tips_yes.png", {450, 338}, std::move(yes))});
}

void addOkButton(engine::Layer& prompt, engine::MenuCallback ok) {
  addMenu(panelOf(prompt), {imageButton("tips_ok.png", {320, 318}, std::move(ok))});
}

void close(engine::Layer& prompt) { prompt.removeFromParent(); }

}  // namespace quillop::prompt
