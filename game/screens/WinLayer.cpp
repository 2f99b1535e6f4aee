/*
 * Shows a level's icon, world score and own best score, and lets the player step through
 * neighbouring levels without leaving the screen. The constructor lays out the parts once, then
 * adjusts them for narrow and for short screens. The level on show is LevelManager's shared
 * current level: the browse buttons move it, then refreshScore reads it back and refills the icon
 * and labels. Positions depend on the measured sizes of parts placed earlier, so the order of the
 * layout steps matters.
 */
#include "game/screens/WinLayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/app/LoadingScene.h"
#include "game/bridges/ADHelp.h"
#include "game/core/Common.h"
#include "game/core/LanguageFolderSprite.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/framework/SpriteDef.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/ShareCapture.h"

namespace quillop {
namespace {
// The scene argument "1" stands for a new record; any other text counts as none.
const SceneRegistration registration("WinLayer", [](const std::string& argument) { return WinLayer::scene(argument == "1"); });

using engine::Vec2;

constexpr const char* kScoreFont = "AvenirNextCondensed-Heavy";
constexpr float kScoreSize = 80;
constexpr float kUnitSize = 50;
// Below this visible height the panels sit lower so the banner and share button fit.
constexpr float kShortScreenHeight = 900;

// Between the panels and the visible sides, and between the share button
// and the banner over it.
constexpr float kPanelMargin = 6;
constexpr float kBannerGap = 4;

// A unit starts at x 510 and must end inside the panels' dark field.
constexpr float kUnitRoom = 80;

std::string iconFile(const Level& level) { return "level_" + level.name + "_icon.png"; }

// The anchor decides which way text grows. Scores use x anchor 1 and grow left from 495, units use
// 0 and grow right from 510, so the gap between them holds for any length.
engine::LabelTTF* addLabel(engine::Node* parent, float size, Vec2 at, Vec2 anchor) {
  auto label = engine::LabelTTF::create("", kScoreFont, size);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label);
  return label.get();
}

// Long units ("WINS", "SETS") shrink to the room; short ones keep their size.
void fitUnit(engine::LabelTTF* unit) {
  // A unit 160 wide is scaled to 0.5 and fills exactly 80. The scale is set back to 1 for short
  // units because browsing reuses the same label, which may still be shrunk from the previous
  // level.
  const float width = unit->getContentSize().width;
  unit->setScale(width > kUnitRoom ? kUnitRoom / width : 1);
}
}  // namespace

engine::RefPtr<engine::Scene> WinLayer::scene(bool newRecord) {
  auto scene = engine::Scene::create();
  auto layer = engine::makeRef<WinLayer>();
  layer->isNewRecord = newRecord;
  scene->addChild(layer);
  return scene;
}

WinLayer::WinLayer() {
  const float oy = visible::bottom();
  const float top = visible::safeTop();
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;

  addSprite(*this, {.file = "green_bg.png", .position = {320, 568}});
  engine::Node* header = addSprite(*this, {.file = "win_level_bg.png", .position = {400, top - 75}});
  engine::Node* frame = addSprite(*this, {.file = "television.png", .position = {400, top - 78}});
  frame->setScale(0.6f);
  levelIcon = addSprite(*this, {.file = iconFile(level), .position = {400, top - 75}});
  levelIcon->setScale(0.6f);

  auto share = imageButton("share_hg.png", {320, oy + 170}, [this](engine::MenuItem* s) { shareMenuClicked(s); });
  auto list = imageButton("button_list.png", {75, top - 75}, [this](engine::MenuItem* s) { listMenuClicked(s); });
  auto prior = imageButton("win_tap_button.png", {230, top - 75}, [this](engine::MenuItem* s) { priorLevelClicked(s); });
  auto next = imageButton("win_tap_button1.png", {570, top - 75}, [this](engine::MenuItem* s) { nextLevelClicked(s); });
  // Passed from left to right by centre: x 75, 230, 400 for the three stacked pictures, then 570.
  // The share button is left out, as it stands alone further down.
  visible::fitRow({list.get(), prior.get(), header, frame, levelIcon, next.get()});
  auto menu = engine::Menu::create({list, prior, next, share});
  // With the menu at the origin, button positions are also layer positions. The banner placement
  // below relies on this when it reads the share button's box.
  menu->setPosition(0, 0);
  addChild(menu);

  // The three panels and their scores, shrunk together about the own panel
  // where they are wider than the screen.
  auto panels = engine::Node::create();
  // Added after the header and the menu but before the banner, so the banner is drawn over the
  // panels where they meet.
  addChild(panels);
  engine::Node* worldPanel = addSprite(*panels, {.file = "win_world_bg.png", .position = {320, 808}});
  worldScoreLabel = addLabel(panels.get(), kScoreSize, {495, 803}, {1, 0.5f});
  worldUnitLabel = addLabel(panels.get(), kUnitSize, {510, 783}, {0, 0.5f});
  engine::Node* ownPanel = addSprite(*panels, {.file = "win_me_bg.png", .position = {320, 643}});
  engine::Node* friendPanel = addSprite(*panels, {.file = "win_friend_bg.png", .position = {320, 488}});
  const float fit = visible::fitScale(worldPanel->getContentSize().width + 2 * kPanelMargin);
  panels->setScale(fit);
  // A child at p lands at p * fit plus this offset, which keeps (320, 643) in place. With fit 0.8
  // the offset is (64, 128.6): the own panel stays at y 643, while the world panel moves from 808
  // to 775.
  panels->setPosition(engine::Vec2(320, 643) * (1 - fit));

  // The banner stands clear above the share button.
  engine::Node* banner = addSprite(*this, spriteFromLanguageFolder("win_zh_show.png"), {.position = {320, oy + 285}});
  // The larger height wins. If the share button ends at oy + 220 and the banner is 140 tall, it
  // needs 220 + 4 + 70 = 294, so it goes to oy + 294 instead of oy + 285.
  banner->setPositionY(std::max(oy + 285, share->boundingBox().maxY() + kBannerGap + banner->getContentSize().height / 2));
  auto blink = engine::Sequence::create({engine::DelayTime::create(0.2f), engine::Hide::create(),
                                         engine::DelayTime::create(0.12f), engine::Show::create()});
  // Each round shows the banner for 0.2 s and hides it for 0.12 s. Three rounds take 0.96 s and
  // end on Show, so the banner stays visible.
  banner->runAction(engine::Repeat::create(blink, 3));
  const engine::Node* strip = addSprite(*this, spriteFromLanguageFolder("win_zh_ad.png"), {.position = {320, oy + 48}});

  myScoreLabel = addLabel(panels.get(), kScoreSize, {495, 643}, {1, 0.5f});
  myUnitLabel = addLabel(panels.get(), kUnitSize, {510, 628}, {0, 0.5f});
  // Must wait until the icon and all four labels exist, because refreshScore writes through their
  // pointers unchecked.
  refreshScore();

  if (visible::height() < kShortScreenHeight) {
    const std::vector<std::pair<engine::Node*, float>> lowered = {
        {worldPanel, 30}, {worldScoreLabel, 30}, {worldUnitLabel, 30}, {ownPanel, 20},
        {myScoreLabel, 20}, {myUnitLabel, 20},   {share.get(), 20}};
    // The panels and their labels move in the panels node's own points, so at fit 0.8 a drop of 30
    // is 24 on the screen. The share button moves by its full 20.
    for (const auto& [node, by] : lowered) node->setPositionY(node->getPositionY() - by);
    // The share button stops short of the strip under it.
    const float clearOfStrip = strip->boundingBox().maxY() + kBannerGap + share->getContentSize().height / 2;
    // Lowering takes the button from oy + 170 to oy + 150. If the strip ends at oy + 96 and the
    // button is 120 tall, the limit is 96 + 4 + 60, and the button rests at oy + 160.
    share->setPositionY(std::max(share->getPositionY(), clearOfStrip));
    // Lowered by 30, the banner would cover the share button and the friend panel.
    // That panel never shows anything, so the banner takes its place, centred
    // between the share button and the own panel.
    friendPanel->setVisible(false);
    // The own panel's box is in the panels node's points. It has to pass through that node's scale
    // and offset before it can be compared with the share button's box.
    const engine::Rect own = panels->nodeToParentTransform().applyToRect(ownPanel->boundingBox());
    // A button top at 230 and a panel bottom at 530 put the banner's middle at 380.
    banner->setPositionY((share->boundingBox().maxY() + own.minY()) / 2);
  }

  ADHelp::sharedInstance()->hideAD();
}

void WinLayer::onExit() {
  ADHelp::sharedInstance()->hideAD();
  ADHelp::sharedInstance()->moveToTop();
  Layer::onExit();
}

void WinLayer::listMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(LoadingScene::scene(TargetMenuLayer));
}

// Browsing moves the shared current level itself, and nothing in this class puts it back, so the
// level viewed last is still current when the screen is left.
void WinLayer::priorLevelClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  LevelManager* levels = LevelManager::sharedLevelManager();
  levels->setCurrentLevel(levels->getCurrentLeve() - 1);
  refreshScore();
}

void WinLayer::nextLevelClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  LevelManager* levels = LevelManager::sharedLevelManager();
  levels->setCurrentLevel(levels->getCurrentLeve() + 1);
  refreshScore();
}

void WinLayer::refreshScore() {
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  // When no texture comes back, the sprite keeps the picture it had, while the scores below still
  // change to the new level.
  if (auto icon = engine::TextureCache::shared().addImage(iconFile(level))) levelIcon->setTexture(icon);
  worldScoreLabel->setString(level.worldScore);
  worldUnitLabel->setString(level.scoreUnit);
  myScoreLabel->setString(Common::getDataByKey(keys::levelScore(level.name)));
  myUnitLabel->setString(level.scoreUnit);
  // Runs after the new unit texts are set, because the scale is worked out from their width.
  for (engine::LabelTTF* unit : {worldUnitLabel, myUnitLabel}) fitUnit(unit);
}

// The whole layer is drawn into the picture, buttons included, just as it stands at the tap.
void WinLayer::shareMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  shareScreen(*this);
}

}  // namespace quillop
