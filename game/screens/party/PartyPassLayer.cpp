/*
 * Builds the hand-over screen once, in the constructor, from what PartyFlow and LevelManager hold
 * at that moment: the party's current player gives the name, face and colour, the current level
 * gives the brief. After that it only waits. A tap anywhere runs one callback, which plays a click
 * and calls playTurn() on the flow, so the layer keeps no game state of its own. Player and level
 * must be set before the scene is made, as nothing here is refreshed later.
 */
#include "game/screens/party/PartyPassLayer.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TextFill.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/StageTitle.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyParts.h"

namespace quillop {

namespace {

const SceneRegistration registration("PartyPassLayer", [](const std::string&) { return PartyPassLayer::scene(); });

constexpr float kTextWidth = 560;

}  // namespace

engine::RefPtr<engine::Scene> PartyPassLayer::scene() { return engine::sceneWithLayer<PartyPassLayer>(); }

PartyPassLayer::PartyPassLayer() {
  const PartyFlow& flow = PartyFlow::shared();
  // Without a running party there is no player to read, so the layer stays empty and readyArea()
  // returns null.
  if (!flow.active()) return;
  const Party& party = flow.party();
  const PartyPlayer& player = party.players().at(static_cast<size_t>(party.currentPlayer()));
  const float top = visible::safeTop();
  const float bottom = visible::safeBottom();
  const float fit = visible::fitScale(kTextWidth + 40);

  auto background = addSprite(*this, {.file = "party_pass_bg.png", .position = {320, 568}});
  background->setColor(kPartyColours.at(static_cast<size_t>(player.colour)));

  auto round = partyLabel(stageTitle(), 44);
  round->setColor(kPartyInk);
  round->setPosition(320, top - 70);
  round->setScale(fit);
  addChild(round);
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  std::string brief;
  // The brief's lines become one, joined by single spaces with none in front: "Tap" and "fast"
  // give "Tap fast".
  for (const std::string& line : level.brief) brief += (brief.empty() ? "" : " ") + line;
  auto title = engine::LabelTTF::create(brief, "AvenirNextCondensed-Heavy", 36, {kTextWidth, 50},
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  title->setColor(kPartyInk);
  title->setPosition(320, top - 125);
  title->setScale(fit);
  addChild(title);

  // The face and the hand-over stand in the middle band every screen shows.
  const float middle = (top + bottom) / 2;
  addSprite(*this, partyBadge(player), {.position = {320, middle + 170}, .scale = 1.3f});
  addSprite(*this, {.file = "party_pass_phone.png", .position = {320, middle - 150}, .scale = 0.8f});

  // One line, the name never broken from the words around it: smaller instead.
  auto pass = partyLabel(fillIn(Common::getLocalString("party_pass"), {player.name}), 56);
  pass->setColor(kPartyInk);
  pass->setPosition(320, middle + 10);
  // The second factor is for the text's own length: a label 700 wide is shrunk to 560 / 700 = 0.8
  // of fit, while a short one stays at fit and is never enlarged.
  pass->setScale(fit * std::min(1.0f, kTextWidth / pass->getContentSize().width));
  addChild(pass);

  auto tap = partyLabel(Common::getLocalString("party_tap_ready"), 40);
  tap->setColor(kPartyInk);
  tap->setPosition(320, bottom + 80);
  tap->setScale(fit);
  addChild(tap);
  // ScaleTo sets an absolute scale, so both ends of the pulse are multiples of fit; a plain 1
  // would undo the fitting.
  tap->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(0.5f, fit * 1.08f), engine::ScaleTo::create(0.5f, fit)})));

  // The whole screen is the ready button.
  auto area = engine::MenuItem::create([](engine::MenuItem*) {
    engine::Audio::shared().playEffect("click.mp3");
    PartyFlow::shared().playTurn();
  });
  area->setContentSize({visible::width(), visible::height()});
  area->setPosition(visible::left(), visible::bottom());
  ready_ = area.get();
  auto menu = engine::Menu::create({area});
  menu->setPosition(0, 0);
  addChild(menu);
}

void PartyPassLayer::onEnter() {
  engine::Layer::onEnter();
  engine::Audio::shared().playEffect("party_pass.mp3");
}

}  // namespace quillop
