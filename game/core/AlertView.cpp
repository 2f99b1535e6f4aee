#include "game/core/AlertView.h"

#include "engine/audio/Audio.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace quillop {

using engine::Vec2;

engine::RefPtr<AlertView> AlertView::create(const std::string& titleImage, const std::string& message,
                                            AlertViewDelegate* delegate, int type) {
  return engine::makeRef<AlertView>(titleImage, message, delegate, type);
}

AlertView::AlertView(const std::string& titleImage, const std::string& message, AlertViewDelegate* delegate,
                     int type)
    : delegate_(delegate) {
  setModal(true);
  for (const auto& [file, y] : {std::pair{"pause_mask.png", 568.0f}, std::pair{"tips_bg.png", 568.0f}}) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(320, y);
    addChild(sprite);
  }
  auto title = engine::Sprite::create(titleImage);
  title->setPosition(320, 808);
  addChild(title);

  auto text = engine::LabelTTF::create(message, "Arial", 33, {500, 333}, engine::TextHAlignment::Left,
                                       engine::TextVAlignment::Top);
  text->setPosition(320, 538);
  addChild(text);

  const auto button = [this](const char* file, Vec2 at, int tag) {
    auto item = engine::MenuItemImage::create(file, file, [this](engine::MenuItem* sender) { menuItemClicked(sender); });
    item->setPosition(at);
    item->setTag(tag);
    return engine::RefPtr<engine::MenuItem>(item);
  };
  std::vector<engine::RefPtr<engine::MenuItem>> items;
  if (type == AlertViewTypeOk) {
    items.push_back(button("tips_ok.png", {320, 338}, 0));
  } else {
    items.push_back(button("tips_no.png", {190, 338}, 0));
    items.push_back(button("tips_yes.png", {450, 338}, 1));
  }
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  addChild(menu);
}

void AlertView::menuItemClicked(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::RefPtr<engine::Node> keep(this);
  if (delegate_) delegate_->alertViewClickedButtonAtIndex(this, sender->getTag());
  removeFromParent();
}

}  // namespace quillop
