/*
 * Builds the whole box in the constructor and then waits for a button. The mask hangs on the layer
 * itself, while panel, title, message and menu hang on an inner node, so that they can shrink
 * together without the mask. A press runs from the item's callback to menuItemClicked, which plays
 * the click, passes the item's tag to the delegate and removes the view from its parent. The
 * delegate is a bare pointer: it may be null, else it must outlive the view.
 */
#include "game/core/AlertView.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace quillop {

using engine::Vec2;

namespace {
const Vec2 kMiddle(320, 568);
constexpr float kSideMargin = 6;
}  // namespace

engine::RefPtr<AlertView> AlertView::create(const std::string& titleImage, const std::string& message,
                                            AlertViewDelegate* delegate, int type) {
  return engine::makeRef<AlertView>(titleImage, message, delegate, type);
}

AlertView::AlertView(const std::string& titleImage, const std::string& message, AlertViewDelegate* delegate,
                     int type)
    : delegate_(delegate) {
  setModal(true);
  auto mask = engine::Sprite::create("pause_mask.png");
  mask->setPosition(kMiddle);
  addChild(mask);
  // The box and everything on it; the mask stays screen-sized.
  auto box = engine::Node::create();
  addChild(box);
  auto panel = engine::Sprite::create("tips_bg.png");
  panel->setPosition(kMiddle);
  box->addChild(panel);
  auto title = engine::Sprite::create(titleImage);
  title->setPosition(320, 808);
  box->addChild(title);

  auto text = engine::LabelTTF::create(message, "Arial", 33, {500, 333}, engine::TextHAlignment::Left,
                                       engine::TextVAlignment::Top);
  text->setPosition(320, 538);
  box->addChild(text);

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
  // The items carry screen positions, so the menu has to sit at the origin.
  menu->setPosition(0, 0);
  box->addChild(menu);

  // On a screen narrower than the box, it shrinks about the middle to fit.
  const float room = engine::Director::shared().getVisibleSize().width - 2 * kSideMargin;
  const float fit = std::min(1.0f, room / panel->getContentSize().width);
  box->setScale(fit);
  // Shifts the scaled box so that the middle stays put: at fit 0.5 the offset is (160, 284), and
  // half of (320, 568) plus that is (320, 568) again.
  box->setPosition(kMiddle * (1 - fit));
}

void AlertView::menuItemClicked(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("click.mp3");
  // The delegate may drop the last other reference to this view; this one keeps it alive until
  // removeFromParent has returned.
  engine::RefPtr<engine::Node> keep(this);
  if (delegate_) delegate_->alertViewClickedButtonAtIndex(this, sender->getTag());
  removeFromParent();
}

}  // namespace quillop
