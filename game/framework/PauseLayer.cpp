/*
 * Builds the pause overlay and carries out its buttons while the mini-game beneath stands still.
 * Entering it takes touch, pause and restart away from the level and quiets the audio. Play and
 * restart give these back, set the level's timers and actions running again and remove the
 * overlay, whose exit resumes the music. Home replaces the whole scene instead, so it thaws
 * nothing. setLevelLayer must run before the overlay is shown, since the handlers use levelLayer
 * without a check.
 */
#include "game/framework/PauseLayer.h"

#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/bridges/ADHelp.h"
#include "game/core/AlertView.h"
#include "game/core/Common.h"
#include "game/core/LanguageFolderSprite.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/LevelLayer.h"
#include "game/party/PartyTurnRoute.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyFlow.h"

namespace quillop {

using engine::MenuItem;
using Handler = void (PauseLayer::*)(MenuItem*);

engine::RefPtr<PauseLayer> PauseLayer::create() { return engine::makeRef<PauseLayer>(); }

PauseLayer::PauseLayer() {
  for (const char* file : {"pause_mask.png", "pause_bg.png"}) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(320, 568);
    addChild(sprite);
  }

  std::vector<engine::RefPtr<MenuItem>> items;
  // The same picture serves as both of the item's images. Each callback captures this, so an item
  // must not outlive the overlay.
  const auto button = [this, &items](const char* file, engine::Vec2 at, Handler handler) {
    auto item = engine::MenuItemImage::create(file, file, [this, handler](MenuItem* sender) { (this->*handler)(sender); });
    item->setPosition(at);
    items.push_back(item);
    return item.get();
  };
  button("button_play.png", {320, 568}, &PauseLayer::playMenuClicked);
  button("button_home.png", {160, 368}, &PauseLayer::homeMenuClicked);
  // The captions are words: each language folder draws its own.
  const auto captionButton = [&button](const char* file, engine::Vec2 at, Handler handler) {
    inLanguageFolder([&] { button(file, at, handler); });
  };
  captionButton("label_home.png", {160, 278}, &PauseLayer::homeMenuClicked);
  MenuItem* restart = button("button_resume.png", {320, 368}, &PauseLayer::resumeMenuClicked);
  MenuItem* restartCaption = button("label_resume.png", {320, 278}, &PauseLayer::resumeMenuClicked);
  // The two sound items share one spot, so exactly one may be visible at a time; the constructor
  // and soundMenuClicked both keep it so.
  soundOnItem = button("button_sound.png", {480, 368}, &PauseLayer::soundMenuClicked);
  soundOffItem = button("button_mute.png", {480, 368}, &PauseLayer::soundMenuClicked);
  captionButton("label_sound.png", {480, 278}, &PauseLayer::soundMenuClicked);

  const bool soundOn = Common::getSoundSwitch() == 1;
  soundOnItem->setVisible(soundOn);
  soundOffItem->setVisible(!soundOn);

  // An arcade run has no paid restart, nor a party, which ends early instead.
  const bool arcade = LevelManager::sharedLevelManager()->isArcade == 1;
  const bool party = partyTurnsAreRouted();
  restart->setVisible(!arcade && !party);
  restartCaption->setVisible(!arcade && !party);
  if (party) {
    button("button_end_party.png", {320, 368}, &PauseLayer::endPartyClicked);
    // The other captions are pictures of each language; this one is set in ink to read on the panel.
    auto caption = engine::LabelTTF::create(Common::getLocalString("party_end"), "AvenirNextCondensed-Heavy", 34,
                                            {150, 60}, engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    caption->setColor(kPartyInk);
    caption->setPosition(320, 278);
    // The menu is added later at the default order, so z 1 keeps the caption drawn over it.
    addChild(caption, 1);
  }

  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  addChild(menu);
}

// Touch and the two HUD buttons are switched separately, and all three must change together: one
// left on would answer taps during the pause, one left off would stay dead after it.
void PauseLayer::setLevelInputEnabled(bool enabled) {
  levelLayer->setTouchEnabled(enabled);
  levelLayer->pauseButton()->setEnabled(enabled);
  levelLayer->restartButton()->setEnabled(enabled);
}

void PauseLayer::onEnter() {
  engine::Layer::onEnter();
  if (levelLayer != nullptr) setLevelInputEnabled(false);
  auto& audio = engine::Audio::shared();
  audio.stopAllEffects();
  audio.pauseBackgroundMusic();
}

void PauseLayer::onExit() {
  // Done on exit because play and restart both end by removing the overlay, so neither has to
  // resume the music itself.
  engine::Audio::shared().resumeBackgroundMusic();
  engine::Layer::onExit();
}

void PauseLayer::playMenuClicked(MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  setLevelInputEnabled(true);
  LevelLayer::operateAllSchedulerAndActions(levelLayer, 1);
  // Comes last: the parent may hold the final reference, so no member is touched after it.
  removeFromParent();
}

void PauseLayer::homeMenuClicked(MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  ADHelp::sharedInstance()->hideAD();
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

void PauseLayer::resumeMenuClicked(MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The count is stored as text. At 0 the alert goes up and the overlay stays, with the level
  // still frozen; 1 is enough to go on. The alert gets no delegate, as nothing depends on its
  // answer.
  if (engine::parseLeadingInt(Common::getDataByKey(keys::kCoinCount)) < 1) {
    addChild(AlertView::create("tips_title_tips.png", Common::getLocalString("coin_lack"), nullptr, AlertViewTypeOk));
    return;
  }
  setLevelInputEnabled(true);
  // A paused node also freezes what starts on it later, so the new round's
  // opening and timers need the tree running again first.
  LevelLayer::operateAllSchedulerAndActions(levelLayer, 1);
  levelLayer->startGame();
  // Must follow startGame, which removes coin-charge marks and would take the new ones away too.
  levelLayer->minusCoinAnimate();
  removeFromParent();
}

void PauseLayer::endPartyClicked(MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // Only asks; the party goes on until the answer arrives in alertViewClickedButtonAtIndex. Order
  // 10 puts the question over the caption at 1.
  addChild(AlertView::create("tips_title_tips.png", Common::getLocalString("party_end_confirm"), this, AlertViewTypeNoYes),
           10);
}

void PauseLayer::alertViewClickedButtonAtIndex(AlertView*, int index) {
  if (index == 1) PartyFlow::shared().endNow();
}

void PauseLayer::soundMenuClicked(MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  auto& audio = engine::Audio::shared();
  // The switch is read before it is changed: at 1 this tap shows the mute item, stores 0 and sets
  // both volumes to 0; the next tap stores 1 and restores effects to 1.0 and music to 0.3.
  const bool turnOff = Common::getSoundSwitch() == 1;
  soundOnItem->setVisible(!turnOff);
  soundOffItem->setVisible(turnOff);
  Common::setSoundSwitch(turnOff ? 0 : 1);
  audio.setEffectsVolume(turnOff ? 0.0f : 1.0f);
  audio.setBackgroundMusicVolume(turnOff ? 0.0f : 0.3f);
}

}  // namespace quillop
