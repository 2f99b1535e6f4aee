#include "game/screens/ShopLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/ImageButton.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/Picture.h"

namespace quillop {
namespace {
const SceneRegistration registration("ShopLayer", [](const std::string&) { return ShopLayer::scene(); });
}  // namespace

ShopLayer::ShopLayer() {
  const engine::Director& director = engine::Director::shared();
  const float bottom = director.getVisibleOrigin().y;
  const float top = bottom + director.getVisibleSize().height;

  addPicture(*this, "store_bg.png", {320, 568});
  addPicture(*this, "store_head.png", {290, top - 100});
  addPicture(*this, "store_key_bg.png", {520, top - 80});
  addPicture(*this, "store_coin_bg.png", {521, top - 160});
  balances.addTo(*this, {545, top - 80}, {545, top - 160});

  auto menu = engine::Menu::create({
      imageButton("store_exchange_button.png", {500, top - 300}, [this](engine::MenuItem* s) { coinKeyItemClicked(s); }),
      imageButton("button_back.png", {90, top - 100}, [this](engine::MenuItem* s) { backMenuClicked(s); }),
  });
  menu->setPosition(0, 0);
  addChild(menu);
  addPicture(*this, "store_coin_key.png", {190, top - 330});
  addRowText(*this, "coin_key_exchange", 23, {270, 80}, {490, top - 400});
  // What a key buys, in the room left below the exchange.
  addPicture(*this, "shop_key_use.png", {320, (top - 460 + bottom) / 2});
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
