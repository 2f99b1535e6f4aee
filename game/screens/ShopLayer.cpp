#include "game/screens/ShopLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/ScreenParts.h"

namespace quillop {
namespace {
const SceneRegistration registration("ShopLayer", [](const std::string&) { return ShopLayer::scene(); });
// The shop reaches from the back button's left to the row text's right, and
// a little room besides.
constexpr float kShopHalfWidth = 312;
}  // namespace

// Everything but the background hangs from the top; on a narrow screen it
// shrinks about the top middle to the screen's width.
ShopLayer::ShopLayer() {
  const float top = visible::safeTop();
  const float fit = visible::fitScale(2 * kShopHalfWidth);
  // The visible bottom in the shop's own points, once it is shrunk about the top.
  const float bottom = top - (top - visible::bottom()) / fit;

  addSprite(*this, {.file = "store_bg.png", .position = {320, 568}});
  auto shop = engine::Node::create();
  addChild(shop);
  addSprite(*shop, {.file = "store_head.png", .position = {290, top - 100}});
  addSprite(*shop, {.file = "store_key_bg.png", .position = {520, top - 80}});
  addSprite(*shop, {.file = "store_coin_bg.png", .position = {521, top - 160}});
  balances.addTo(*shop, {545, top - 80}, {545, top - 160});

  auto menu = engine::Menu::create({
      imageButton("store_exchange_button.png", {500, top - 300}, [this](engine::MenuItem* s) { coinKeyItemClicked(s); }),
      imageButton("button_back.png", {90, top - 100}, [this](engine::MenuItem* s) { backMenuClicked(s); }),
  });
  menu->setPosition(0, 0);
  shop->addChild(menu);
  addSprite(*shop, {.file = "store_coin_key.png", .position = {190, top - 330}});
  addRowText(*shop, "coin_key_exchange", 23, {270, 80}, {490, top - 400});
  // What a key buys, in the room left below the exchange.
  addSprite(*shop, {.file = "shop_key_use.png", .position = {320, (top - 460 + bottom) / 2}});

  shop->setScale(fit);
  shop->setPosition(engine::Vec2(320, top) * (1 - fit));
}

void ShopLayer::coinKeyItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  offerKeyForCoins(*this, this, kKeyPrice);
}

void ShopLayer::alertViewClickedButtonAtIndex(AlertView*, int index) {
  if (index == 1) buyKeyForCoins(*this, balances, kKeyPrice);
}

void ShopLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
