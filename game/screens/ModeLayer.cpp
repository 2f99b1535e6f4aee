/*
 * Lays out the mode select and sends each tap on to its screen. The constructor builds the back
 * button first because the title takes the room right of it, then prints on the buttons before
 * scaling them. The mode handlers set `isArcade` on the shared level manager before they change
 * the scene, and an arcade run that has used up its failures gets the continue layer on top of
 * this screen instead.
 */
#include "game/screens/ModeLayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LoadingScene.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/party/PartySetupLayer.h"
#include "game/screens/prompts/ArcadeContinueLayer.h"

namespace quillop {
namespace {
const SceneRegistration registration("ModeLayer", [](const std::string&) { return ModeLayer::scene(); });

// A run ends after its fourth failure.
constexpr int kFailuresPerRun = 4;
constexpr float kHeadScale = 0.9f;
// Between the title and the back button or the right edge.
constexpr float kHeadMargin = 6;
// Stage and arcade keep their places; the party's button stands between.
constexpr float kModeButtonScale = 0.6f;

}  // namespace

ModeLayer::ModeLayer() {
  const float ox = visible::left();
  const float top = visible::safeTop();

  auto background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);

  auto back = imageButton("button_back.png", {ox + 90, top - 90}, [this](engine::MenuItem* s) { backMenuClicked(s); });
  addHead(back->boundingBox().maxX());

  auto stage = imageButton("stage_button.png", {320, 688}, [this](engine::MenuItem* s) { stageModeClicked(s); });
  stageItem = stage.get();
  auto arcade = imageButton("arcade_button.png", {320, 308}, [this](engine::MenuItem* s) { arcadeModeClicked(s); });
  auto best = engine::LabelTTF::create(engine::format("BEST : STAGE %d", getIntByKey(keys::kArcadeBest)),
                                       "AvenirNextCondensed-Heavy", 40);
  best->setPosition(350, 90);
  arcade->addChild(best);
  // Must come after `stageItem` is set and before the loop below scales the button, since
  // `calcScount` turns screen into button coordinates by subtraction, which holds only at scale 1.
  calcScount();
  auto party = imageButton("party_button.png", {320, 498}, [this](engine::MenuItem* s) { partyModeClicked(s); });
  writeOnPartyButton(*party, Common::getLocalString("party"));
  // The three stand one over the other in the band every screen shows, each
  // fitting the width with what is printed on it.
  for (engine::MenuItem* button : {stage.get(), party.get(), arcade.get()}) {
    button->setScale(kModeButtonScale);
    // Fitted after the 0.6 is set, as setting it later would undo the fit.
    visible::fitRow({button});
  }
  auto menu = engine::Menu::create({stage, party, arcade, back});
  menu->setPosition(0, 0);
  addChild(menu);
}

// The title stands right of the back button, inside the right edge.
void ModeLayer::addHead(float backRight) {
  auto head = engine::Sprite::create("mode_head.png");
  // One margin goes to each side of the title: a back button ending at 150 and a right edge at 640
  // leave 478.
  const float room = visible::right() - backRight - 2 * kHeadMargin;
  const float scale = kHeadScale * visible::fitScale(kHeadScale * head->getContentSize().width, room);
  head->setScale(scale);
  const float half = scale * head->getContentSize().width / 2;
  // The centre stands 380 from the left edge unless the title would pass the right margin: over a
  // visible range of 0 to 640, one 540 wide gets min(380, 364), so 364.
  head->setPosition(std::min(visible::left() + 380, visible::right() - kHeadMargin - half), visible::safeTop() - 100);
  addChild(head);
}

// Reads the stage ranks that `saveBestResult` keeps, not those of arcade runs, and counts them
// afresh on each call.
int ModeLayer::topRankCount() {
  int count = 0;
  for (const Level& level : LevelManager::sharedLevelManager()->levels) {
    const std::string rank = Common::getDataByKey(keys::levelRank(level.name));
    if (!rank.empty() && engine::parseLeadingInt(rank) == 0) ++count;
  }
  return count;
}

// Printed on the stage button, at (233, 614) of the screen.
void ModeLayer::calcScount() {
  auto count = engine::LabelBMFont::create(engine::format("%d", topRankCount()), "fnt371.fnt");
  const engine::Rect button = stageItem->boundingBox();
  // Children are placed from the button's lower left corner, so its origin is taken off: an origin
  // of (100, 600) would put the count at (133, 14).
  count->setPosition(engine::Vec2(233, 614) - button.origin);
  stageItem->addChild(count);
}

void ModeLayer::stageModeClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The manager outlives the screen, so a 1 left by an arcade run has to be cleared.
  LevelManager::sharedLevelManager()->isArcade = 0;
  engine::Director::shared().replaceScene(LoadingScene::scene(TargetMenuLayer));
}

void ModeLayer::arcadeModeClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // `saveArcadeResult` adds one for a rank of 6, so counts 0 to 3 let the run go on, and from the
  // fourth failure the continue layer comes up with `isArcade` left as it was.
  if (getIntByKey(keys::kArcadeFailed) < kFailuresPerRun) {
    LevelManager::sharedLevelManager()->isArcade = 1;
    engine::Director::shared().replaceScene(LoadingScene::scene(TargetArcadeMenuLayer));
    return;
  }
  addChild(ArcadeContinueLayer::create());
}

void ModeLayer::partyModeClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  LevelManager::sharedLevelManager()->isArcade = 0;
  engine::Director::shared().replaceScene(PartySetupLayer::scene());
}

void ModeLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
