/*
 * Builds a vertical scrolling store list and handles its buttons. The constructor lays the rows
 * out at fixed places, scales them to the screen and shows the top of the list; onEnter then
 * scrolls to the requested point and, on the first visit, puts a guide on top. Buying a key takes
 * two steps, coinKeyItemClicked to ask and alertViewClickedButtonAtIndex to buy, while the
 * exchange goes through a confirm layer that gets this layer as its owner.
 */
#include "game/screens/IAPLayer.h"

#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/core/Common.h"
#include "game/core/MyMenu.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/prompts/ExchangeConfirmLayer.h"

namespace quillop {
namespace {
// The rows reach from the back button's left to the right of the row texts.
constexpr float kRowsWidth = 640;
const SceneRegistration registration("IAPLayer", [](const std::string& argument) { return IAPLayer::scene(static_cast<float>(engine::parseLeadingDouble(argument)), false); });
}  // namespace

engine::RefPtr<engine::Scene> IAPLayer::scene(float targetOffset, bool) {
  return engine::sceneWithLayer<IAPLayer>(targetOffset);
}

// The rows are laid out for a 640-wide list; on a narrow screen they shrink
// to its width, and the list scrolls between the safe bands.
IAPLayer::IAPLayer(float targetOffset) : targetOffset(targetOffset) {
  // One safe inset is left out at the top and one at the bottom, hence the doubled value; the view
  // itself is placed at the safe bottom.
  const engine::Size viewSize(visible::width(), visible::height() - 2 * visible::safeInset());
  rowScale = visible::fitScale(kRowsWidth);

  addSprite(*this, {.file = "store_bg.png", .position = {320, 568}});

  auto rows = engine::Node::create();
  // The scale is set on the list one level below, so the height of the scrolled content has to be
  // scaled by hand: at 0.9, 2220 becomes 1998.
  rows->setContentSize({viewSize.width, kListHeight * rowScale});
  auto list = engine::Node::create();
  list->setScale(rowScale);
  // The rows are laid out around x = 320, and this shift keeps that line in the middle of the view
  // at any scale. At width 640 and scale 1 it is 320 - 320 = 0.
  list->setPosition(viewSize.width / 2 - 320 * rowScale, 0);
  rows->addChild(list);
  addSprite(*list, {.file = "store_head.png", .position = {290, 2130}});
  addSprite(*list, {.file = "store_key_bg.png", .position = {520, 2150}});
  addSprite(*list, {.file = "store_coin_bg.png", .position = {521, 2080}});
  balances.addTo(*list, {545, 2148}, {545, 2078});

  // What keys and coins are for, in the long stretch between the balances
  // and the rows.
  addSprite(*list, {.file = "store_coin_use.png", .position = {320, 1500}});
  addSprite(*list, {.file = "shop_key_use.png", .position = {320, 1040}});
  addSprite(*list, {.file = "store_line.png", .position = {320, 690}});
  addSprite(*list, {.file = "store_share.png", .position = {190, 590}});
  addRowText(*list, "give_me_five", 24, {270, 60}, {510, 530});
  addSprite(*list, {.file = "store_line.png", .position = {320, 480}});
  addSprite(*list, {.file = "store_exchange.png", .position = {190, 370}});
  addRowText(*list, "exchange_tips", 24, {270, 60}, {504, 320});
  addSprite(*list, {.file = "store_line.png", .position = {320, 270}});
  addSprite(*list, {.file = "store_coin_key.png", .position = {190, 160}});
  addRowText(*list, "coin_key_exchange", 24, {270, 60}, {504, 110});

  // Dragging the list presses none of its buttons.
  auto menu = MyMenu::createWithArray({
      imageButton("button_back.png", {90, 2130}, [this](engine::MenuItem* s) { backMenuClicked(s); }),
      imageButton("store_five_star.png", {510, 610}, [this](engine::MenuItem* s) { shareItemClicked(s); }),
      imageButton("store_exchange_button.png", {510, 400}, [this](engine::MenuItem* s) { exchangeItemClicked(s); }),
      imageButton("store_exchange_button.png", {510, 190}, [this](engine::MenuItem* s) { coinKeyItemClicked(s); }),
  });
  menu->setPosition(0, 0);
  list->addChild(menu);

  auto view = engine::ScrollView::create(viewSize, rows);
  view->setDirection(engine::ScrollDirection::Vertical);
  view->setDelegate(this);
  view->setPosition(visible::left(), visible::safeBottom());
  // The top of the list first: the header and the balances.
  view->setContentOffset({0, viewSize.height - kListHeight * rowScale});
  // A bare pointer for onEnter; the layer keeps the view alive as its child.
  scrollView = view.get();
  addChild(view);
}

void IAPLayer::onEnter() {
  Layer::onEnter();
  // The target puts the list's point at visible height - target under the
  // top of the view; the point moves with the rows' scale.
  const float listPointAtTop = visible::height() - targetOffset;
  const float viewHeight = scrollView->getViewSize().height;
  // A more negative offset brings higher rows into view. With a visible height of 1136, no inset
  // and scale 1, a target of -600 gives the point 1736 and the offset 1136 - 1736 = -600; at scale
  // 0.9 the same point gives 1136 - 1562.4 = -426.4.
  scrollView->setContentOffsetInDuration({0, viewHeight - listPointAtTop * rowScale}, 0.5f);
  // Empty text means the guide has not been shown yet. The mark is saved first, so later visits
  // skip it.
  if (Common::getDataByKey(keys::kStoreLaunch).empty()) {
    Common::saveDataByKeyValue(keys::kStoreLaunch, "1");
    showGuide();
  }
}

void IAPLayer::showGuide() {
  const float bottom = visible::bottom();
  const float top = visible::top();

  auto guideImage = engine::Sprite::create("guide_bg.png");
  // The arrow and the finger are added to the guide image, not to the layer, so they leave
  // together with the guide.
  addSprite(*guideImage, {.file = "guide_arrow_up.png", .position = {320, 568}});
  engine::Sprite* finger = addSprite(*guideImage, {.file = "guide_finger_up.png", .position = {340, 568}});
  finger->setScale(2.0f);
  finger->runAction(engine::Sequence::create({
      engine::ScaleTo::create(0.3f, 1.0f),
      engine::RepeatForever::create(engine::Sequence::create({
          engine::MoveTo::create(1.5f, {340, top - 200}),
          engine::MoveTo::create(1.5f, {340, bottom + 200}),
      })),
  }));

  // Any touch on the guide takes it away.
  auto guide = engine::MenuItemSprite::create(guideImage, nullptr, [](engine::MenuItem* item) { item->removeFromParent(); });
  guide->setPosition(320, 568);
  auto menu = engine::Menu::create({guide});
  menu->setPosition(0, 0);
  addChild(menu, 200);
}

void IAPLayer::coinKeyItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  offerKeyForCoins(*this, this, kKeyPrice);
}

void IAPLayer::alertViewClickedButtonAtIndex(AlertView*, int index) {
  // Index 1 is the answer that buys; any other leaves coins and keys alone. The price must be the
  // same constant that coinKeyItemClicked made the offer with.
  if (index == 1) buyKeyForCoins(*this, balances, kKeyPrice);
}

void IAPLayer::exchangeItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // Checked before the confirm layer is made, so a player without a key gets the notice instead of
  // the question.
  if (getIntByKey(keys::kKeyCount) < 1) {
    showNotice(*this, "key_lack");
    return;
  }
  auto confirm = ExchangeConfirmLayer::create();
  // Set before the layer is added, so the owner is already in place when the confirm layer enters.
  confirm->owner = this;
  addChild(confirm);
}

void IAPLayer::shareItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The reward is given once: any text saved under the mark ends the click here, after its sound.
  if (!Common::getDataByKey(keys::kFiveStar).empty()) return;
  {
    // The mark and the coins belong in one batch, since either alone would be wrong: a mark
    // without coins loses the reward, and coins without a mark allow a second one. The block
    // closes the batch before the balances are refreshed.
    Common::SaveBatch reward;
    Common::saveDataByKeyValue(keys::kFiveStar, "1");
    saveIntByKey(keys::kCoinCount, addToCount(getIntByKey(keys::kCoinCount), kReward));
  }
  refreshKeyCoinCount();
  showNotice(*this, "give_coin");
}

void IAPLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
