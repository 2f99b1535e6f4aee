/*
 * Turns the final standings into a picture in the constructor and sets the confetti going in
 * onEnter(). The standings are used in two forms: places, where equals share a number, decide who
 * is crowned and named, while slots from slotsByPlace(), where no two seats share one, decide who
 * stands on which step. The confetti node and the menu are made before the check for a running
 * party, so dropConfetti() has its node and the buttons work even when no podium is drawn.
 */
#include "game/screens/party/PartyPodiumLayer.h"

#include <random>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TextFill.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/party/PartyRowList.h"

namespace quillop {

namespace {

const SceneRegistration registration("PartyPodiumLayer", [](const std::string&) { return PartyPodiumLayer::scene(); });

// The top of each step of "party_podium.png" (600 x 340) from its centre:
// first in the middle, second on the left, third on the right.
const engine::Vec2 kStepTops[] = {{0, 86}, {-180, 20}, {180, -26}};
constexpr int kConfettiPieces = 48;
constexpr int kConfettiKinds = 6;

void click() { engine::Audio::shared().playEffect("click.mp3"); }

}  // namespace

engine::RefPtr<engine::Scene> PartyPodiumLayer::scene() { return engine::sceneWithLayer<PartyPodiumLayer>(); }

PartyPodiumLayer::PartyPodiumLayer() {
  addPartyBackground(*this);
  // Under everything but the background: the pieces never hide a button or a name.
  auto confetti = engine::Node::create();
  addChild(confetti);
  confetti_ = confetti.get();
  auto again = imageButton("chongxin.png", {220, visible::safeBottom() + 90}, [](engine::MenuItem*) {
    click();
    PartyFlow::shared().playAgain(freshPartySeed());
  });
  auto home = imageButton("button_home.png", {420, visible::safeBottom() + 90}, [](engine::MenuItem*) {
    click();
    engine::Director::shared().replaceScene(IntroLayer::scene());
  });
  auto menu = engine::Menu::create({again, home});
  menu->setPosition(0, 0);
  // Above the badges and the title, which are at 1, and the podium and confetti at 0.
  addChild(menu, 2);
  auto againCaption = partyLabel(Common::getLocalString("party_again"), 30);
  againCaption->setPosition(220, visible::safeBottom() + 25);
  addChild(againCaption, 2);

  const PartyFlow& flow = PartyFlow::shared();
  if (!flow.active()) return;
  const Party& party = flow.party();
  const std::vector<int> places = party.standings();
  const std::vector<int> slots = slotsByPlace(places);

  const float scale = visible::fitScale(620);
  // The picture is 340 high, so adding half of that, scaled, keeps its foot 200 above the safe
  // bottom at every scale.
  const engine::Vec2 podiumAt{320, visible::safeBottom() + 200 + 170 * scale};
  addSprite(*this, {.file = "party_podium.png", .position = podiumAt, .scale = scale});
  std::vector<std::string> winners;
  for (size_t seat = 0; seat < places.size(); ++seat) {
    // Noted before the skip below, so that everyone in first place counts: places 1, 1, 1, 1 give
    // slots 0 to 3, and the fourth player is a winner without a step.
    if (places[seat] == 1) winners.push_back(party.players()[seat].name);
    if (slots[seat] > 2) continue;
    const engine::Vec2 top = podiumAt + kStepTops[slots[seat]] * scale;
    const float badgeScale = (slots[seat] == 0 ? 0.9f : 0.7f) * scale;
    // The badge is 170 across, so raising its centre by 85 * badgeScale rests its rim on the step:
    // 76.5 points for the first slot at scale 1.
    auto badge = addSprite(*this, partyBadge(party.players()[seat]), {.position = top + engine::Vec2(0, 85 * badgeScale), .z = 1, .scale = badgeScale});
    // Crowned by place, not by step: with places 1, 1, 3 the player on the left step wears one
    // too.
    if (places[seat] == 1) {
      addSprite(*badge, {.file = "party_crown.png",
                         .position = {badge->getContentSize().width / 2, badge->getContentSize().height + 20}});
    }
  }

  const std::string cheer = winners.size() == 1 ? fillIn(Common::getLocalString("party_winner"), {winners.front()})
                                                : Common::getLocalString("party_tie");
  auto title = engine::LabelTTF::create(cheer, "AvenirNextCondensed-Heavy", 64, {560, 160},
                                        engine::TextHAlignment::Center, engine::TextVAlignment::Center);
  title->setScale(scale);
  title->setPosition(320, std::min(visible::safeTop() - 150, podiumAt.y + 430 * scale));
  addChild(title, 1);
}

void PartyPodiumLayer::onEnter() {
  engine::Layer::onEnter();
  engine::Audio::shared().playEffect("party_cheer.mp3");
  dropConfetti();
}

// Pieces spin down from over the top, drawn by a generator of the screen's
// own so the game's stream is untouched.
void PartyPodiumLayer::dropConfetti() {
  // The frames must be in the cache before the loop asks for them by name.
  engine::SpriteFrameCache::shared().addSpriteFramesWithFile("party_confetti.plist");
  std::minstd_rand random(7);
  std::uniform_real_distribution<float> across(visible::left(), visible::right());
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < kConfettiPieces; ++i) {
    auto piece = engine::Sprite::createWithSpriteFrameName("party_confetti_" + std::to_string(i % kConfettiKinds) + ".png");
    const float fall = 2.5f + 2.0f * unit(random);
    piece->setPosition(across(random), visible::top() + 30 + 400 * unit(random));
    piece->setRotation(360 * unit(random));
    confetti_->addChild(piece);
    const float drift = 120 * (unit(random) - 0.5f);
    // Each round ends with the opposite move in no time, so the drift never adds up. A piece
    // starting 430 above the top edge still ends 70 below the bottom, which keeps the jump out of
    // sight, and two whole turns bring back its first angle.
    piece->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::Spawn::create({engine::MoveBy::create(fall, {drift, -(visible::height() + 500)}),
                               engine::RotateBy::create(fall, 720)}),
        engine::MoveBy::create(0, {-drift, visible::height() + 500}),
    })));
  }
}

}  // namespace quillop
