/*
 * Builds the home screen and settles the player's saved state on the way in. The constructor
 * places the background, the buttons, the way back into a waiting party and the hidden ad banner.
 * onEnter adds the coin balance, makes the first-launch grant when it is due, then applies the
 * sound switch and starts the music. That order matters, because the grant rewrites the balance
 * label and sets the sound switch.
 */
#include "game/screens/IntroLayer.h"

#include <algorithm>
#include <vector>

#include "engine/action/MoveActions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LoadingScene.h"
#include "game/bridges/ADHelp.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/ShareCapture.h"
#include "game/screens/ShopLayer.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/prompts/WelcomeLayer.h"

namespace quillop {
namespace {
const SceneRegistration registration("IntroLayer", [](const std::string&) { return IntroLayer::scene(); });

// Between the store button and the coin balance above it.
constexpr float kBalanceGap = 4;
// The party's way back in stands over the play button, smaller than on the mode select.
constexpr float kResumeAbovePlay = 190;
constexpr float kResumeScale = 0.5f;

// Off means volume 0, not a stop: the music is started either way and is heard at 0.3 once the
// sound is switched on.
void setVolumes(bool soundOn) {
  engine::Audio::shared().setEffectsVolume(soundOn ? 1.0f : 0.0f);
  engine::Audio::shared().setBackgroundMusicVolume(soundOn ? 0.3f : 0.0f);
}

}  // namespace

// The limits are strict: a height of 1136 takes the first picture, exactly 1000 takes the second
// and exactly 900 the last.
const char* IntroLayer::backgroundForHeight(float visibleHeight) {
  if (visibleHeight > 1000) return "home_bg_iphone5.png";
  if (visibleHeight > 900) return "home_bg.png";
  return "home_bg_ipad.png";
}

IntroLayer::IntroLayer() {
  const engine::Director& director = engine::Director::shared();
  const float oy = visible::bottom();
  const float buttonsY = visible::safeBottom() + 100;

  auto background = engine::Sprite::create(backgroundForHeight(director.getVisibleSize().height));
  background->setAnchorPoint({0, 0});
  background->setPosition(0, oy);
  addChild(background);

  // The sound and mute buttons lie on the same spot and share one handler; applySoundSwitch leaves
  // one of them visible.
  auto sound = imageButton("home_sound.png", {visible::left() + 65, 568}, [this](engine::MenuItem* s) { soundMenuClicked(s); });
  auto mute = imageButton("home_mute.png", {visible::left() + 65, 568}, [this](engine::MenuItem* s) { soundMenuClicked(s); });
  soundItem = sound.get();
  muteItem = mute.get();
  auto store = imageButton("home_store.png", {535, buttonsY}, [this](engine::MenuItem* s) { purchaseItemClicked(s); });
  auto share = imageButton("home_share.png", {110, buttonsY}, [this](engine::MenuItem* s) { shareItemClicked(s); });
  auto play = imageButton("home_play.png", {320, buttonsY}, [this](engine::MenuItem* s) { startItemClicked(s); });
  // The store button's place may change here, which is why onEnter measures its box instead of
  // counting on x = 535.
  visible::fitRow({store.get(), share.get(), play.get()});
  storeItem = store.get();
  std::vector<engine::RefPtr<engine::MenuItem>> items{store, share, play, sound, mute};
  // Home is outside any party: what was under way waits here to be resumed.
  PartyFlow::shared().putAway();
  // Asked after putAway, so that a party under way until now is already put away when the answer
  // is given.
  if (PartyFlow::shared().canResume()) {
    auto resume = imageButton("party_button.png", {320, buttonsY + kResumeAbovePlay}, [](engine::MenuItem*) {
      engine::Audio::shared().playEffect("click.mp3");
      PartyFlow::shared().resume();
    });
    resume->setScale(kResumeScale);
    writeOnPartyButton(*resume, Common::getLocalString("party_resume"));
    items.push_back(resume);
  }
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  addChild(menu);

  AdBannerView* banner = ADHelp::sharedInstance()->getView();
  // The banner is one shared view, so it is moved into this layer from wherever it was, and then
  // hidden while home is shown.
  banner->moveToParentKeepingPlace(this, 0);
  ADHelp::sharedInstance()->hideAD();
}

// The balance stands over the store button, held inside the right edge.
void IntroLayer::onEnter() {
  Layer::onEnter();
  auto coin = engine::Sprite::create("home_coin.png");
  const engine::Size coinSize = coin->getContentSize();
  const engine::Rect store = storeItem->boundingBox();
  // The smaller x wins, so the coin's right side never passes the screen's edge: a coin 60 wide
  // has its centre at least 30 inside. The height adds up the store button's top, the gap and half
  // the coin.
  const engine::Vec2 coinAt(std::min(visible::fromRight(581), visible::right() - coinSize.width / 2),
                            store.maxY() + kBalanceGap + coinSize.height / 2);
  coin->setPosition(coinAt);
  addChild(coin);
  auto label =
      engine::LabelTTF::create(countText(Common::getDataByKey(keys::kCoinCount)), "AvenirNextCondensed-Heavy", 50);
  label->setPosition(coinAt + engine::Vec2(1, -2));
  // Kept for grantFirstLaunch, which writes to it; the label must exist before the grant runs.
  coinLabel = label.get();
  addChild(label);

  // A store that could not be read is no first launch: the grant would
  // overwrite the player's balance once the store can be written again.
  if (Common::getDataByKey(keys::kFirstLaunch).empty() && Common::savedDataIsKnown()) grantFirstLaunch();
  // After the grant, which sets the switch to 1, and before the music, so that it starts at the
  // right volume.
  applySoundSwitch();
  Common::tellIfSavingFails();
  engine::Audio::shared().playBackgroundMusic("bg_all.mp3", true);
}

void IntroLayer::grantFirstLaunch() {
  {
    // The mark shares a batch with the coins and the key: saved alone it would rule out the grant
    // for good, and without it the next visit would set the balance back to 10.
    Common::SaveBatch grant;
    Common::saveDataByKeyValue(keys::kFirstLaunch, "1");
    Common::saveDataByKeyValue(keys::kCoinCount, "10");
    Common::saveDataByKeyValue(keys::kKeyCount, "1");
    Common::setSoundSwitch(1);
  }
  // The label was made from the balance before the grant, so it gets the new amount by hand; it
  // must match the count saved above.
  coinLabel->setString("10");

  auto welcome = WelcomeLayer::create();
  // Starts a full 1136 above its place and slides down in 0.3 s.
  welcome->setPosition(0, 1136);
  addChild(welcome);
  welcome->runAction(engine::MoveTo::create(0.3f, {0, 0}));
}

void IntroLayer::applySoundSwitch() {
  // Any value but 1 counts as off, here and in soundMenuClicked, so the next click turns it into
  // 1.
  const bool soundOn = Common::getSoundSwitch() == 1;
  soundItem->setVisible(soundOn);
  muteItem->setVisible(!soundOn);
  setVolumes(soundOn);
}

void IntroLayer::startItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The flag lives in the shared manager and outlasts the scenes, so an arcade run left earlier
  // would otherwise still count as on.
  LevelManager::sharedLevelManager()->isArcade = 0;
  engine::Director::shared().replaceScene(LoadingScene::scene(TargetModeLayer));
}

void IntroLayer::purchaseItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(ShopLayer::scene());
}

void IntroLayer::soundMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The click sound is started before the switch changes, so it is played under the old volume.
  Common::setSoundSwitch(Common::getSoundSwitch() == 1 ? 0 : 1);
  applySoundSwitch();
}

void IntroLayer::shareItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  shareScreen(*this);
}

}  // namespace quillop
