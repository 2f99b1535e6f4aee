/*
 * Shows the arcade levels with the run's results and, during a run, picks the next level and plays
 * a roulette that lands on it. The choice is made first, in the constructor; building the pages
 * then marks the chosen television and collects its page as candidates, and the timed animation
 * merely acts that choice out. A television's tag says whether its level has a result, and its
 * user data marks the target. When a run has nothing left to play, entering the screen leads to
 * the game-over scene instead.
 */
#include "game/screens/ArcadeMenuLayer.h"

#include <algorithm>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/ArcadeChoice.h"
#include "game/screens/GameOverLayer.h"
#include "game/screens/ModeLayer.h"

namespace quillop {
namespace {

const SceneRegistration registration("ArcadeMenuLayer", [](const std::string&) { return ArcadeMenuLayer::scene(); });

using engine::RefPtr;

bool inRun() { return LevelManager::sharedLevelManager()->isArcade == 1; }

std::string runRank(const Level& level) { return Common::getDataByKey(keys::arcadeRank(level.name)); }

// One "arcade_select" frame held for the duration.
RefPtr<engine::Action> selectFrame(int frame, float duration) {
  RefPtr<engine::Sprite> sprite = KVAnimationTool::spriteFromPng("arcade_select", "arcade_select", frame);
  std::vector<RefPtr<engine::SpriteFrame>> frames;
  if (sprite->getDisplayFrame()) frames.emplace_back(sprite->getDisplayFrame());
  return engine::Animate::create(engine::Animation::create(std::move(frames), duration));
}

}  // namespace

ArcadeMenuLayer::ArcadeMenuLayer() {
  // Must come before addPages, whose callback reads targetIndex and runComplete.
  if (inRun()) chooseLevel();
  addPages([this](const LevelSet& set, PageItems& items) { addRunResult(set, items); }, false, oy + 40,
           indicatorTop(oy + 40));
  addHomeMenu();
  if (inRun()) {
    homeMenu->setVisible(false);
    scrollView->setTouchEnabled(false);
    // Pages are 640 wide, so page 2 sits at -1280.
    scrollView->setContentOffset({-640.0f * static_cast<float>(chosenPage()), 0});
  } else {
    restoreScrollOffset();
  }
  pageControlChanged();
  keepSelectActions();
}

void ArcadeMenuLayer::chooseLevel() {
  std::vector<bool> played;
  // One entry per level in list order, so the chosen position can be passed to setCurrentLevel as
  // it is.
  for (const Level& level : LevelManager::sharedLevelManager()->levels) played.push_back(!runRank(level).empty());
  const int draw = arcadeDraw();
  const std::optional<int> choice = chooseArcadeLevel(played, draw);
  runComplete = !choice;
  // A finished run gets 0 here, but onEnter checks runComplete and leaves before a level could
  // start.
  targetIndex = choice.value_or(0);
}

void ArcadeMenuLayer::addRunResult(const LevelSet& set, PageItems& items) {
  const std::string rank = runRank(set.level);
  // selectAnimate reads this tag: 0 means the level can still be played in this run.
  set.television->setTag(rank.empty() ? 0 : 1);
  if (!rank.empty()) {
    items.badges.push_back(imageItem("score_" + rank + ".png",
                                     [this](engine::MenuItem* item) { levelMenuClicked(item); }, set.index,
                                     {set.icon.x + 90, set.icon.y - 50}));
  }
  if (!inRun() || runComplete) return;
  if (set.index == targetIndex) set.television->setUserData(this);
  // selectAnimate indexes this list with rouletteOrder slots, so it has to hold the page's sets in
  // position order.
  if (set.page == chosenPage()) candidates.push_back(set.television);
}

// Position 13 is on page 13 / 6 = 2; positions from 24 up stay on page 3.
int ArcadeMenuLayer::chosenPage() const { return std::min(targetIndex / kLevelsPerPage, 3); }

void ArcadeMenuLayer::addHomeMenu() {
  auto menu = engine::Menu::create({imageItem("button_home.png", [this](engine::MenuItem* item) { backMenuClicked(item); },
                                              0, {ox + 90, visible::safeTop() - 80})});
  menu->setPosition(0, 0);
  homeMenu = menu.get();
  addChild(menu, 100);
}

void ArcadeMenuLayer::keepSelectActions() {
  // Frame 0 lights a set and frame 1 puts it out; the 0.1 s pair serves the fast pass, the 0.4 s
  // pair the slow one.
  flashOn = selectFrame(0, 0.1f);
  flashOff = selectFrame(1, 0.1f);
  stepOn = selectFrame(0, 0.4f);
  stepOff = selectFrame(1, 0.4f);
  selectAnimation = KVAnimationTool::createAnimFormPng("arcade_select", "arcade_select", 0, 0.1f);
}

void ArcadeMenuLayer::onEnter() {
  PagedListLayer::onEnter();
  engine::Audio::shared().playBackgroundMusic("bg_all.mp3", true);
  // Nothing is left to play: the run is over.
  if (inRun() && runComplete) {
    engine::Director::shared().replaceScene(GameOverLayer::scene());
    return;
  }
  showStageCard();
  // The card's moves and pause add up to 1.4 s, so the roulette starts just after it has left.
  if (inRun()) scheduleOnce(&ArcadeMenuLayer::selectAnimateAfterEntering, 1.5f);
}

void ArcadeMenuLayer::showStageCard() {
  auto card = engine::Sprite::create("arcade_border.png");
  card->setPosition(960, 568);
  const int reached = getIntByKey(keys::kArcadeReached);
  auto stage = KVAnimationTool::spriteFromPng("arcade_level", "arcade_level", reached);
  stage->setPosition(307, 400);
  card->addChild(stage);
  card->runAction(engine::Sequence::create(
      {engine::MoveTo::create(0.2f, {220, 568}), engine::MoveTo::create(0.1f, {320, 568}),
       engine::DelayTime::create(0.8f), engine::MoveTo::create(0.1f, {420, 568}),
       engine::MoveTo::create(0.2f, {-960, 568})}));
  stageCard = card.get();
  addChild(card, 50);
}

void ArcadeMenuLayer::selectAnimateAfterEntering(float) { selectAnimate(); }

void ArcadeMenuLayer::highlight(engine::Sprite* set, float delay, const RefPtr<engine::Action>& on,
                                const RefPtr<engine::Action>& off) {
  set->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::CallFunc::create([this] { selectSound(); }), on, off}));
}

// First a quick flash runs over the unplayed sets, then a slow step goes from the first one to the
// target, whose closing animation leads into the level. With three unplayed sets and the target
// second, flashes start at 0, 0.1 and 0.2 s, steps at 0.2 and 0.6 s, and the closing animation at
// 0.2 + 0.4 * 2 = 1.0 s.
void ArcadeMenuLayer::selectAnimate() {
  std::vector<engine::Sprite*> unplayed;
  for (int slot : rouletteOrder()) {
    // A page may hold fewer sets than there are slots.
    if (slot < static_cast<int>(candidates.size()) && candidates[static_cast<size_t>(slot)]->getTag() == 0) {
      unplayed.push_back(candidates[static_cast<size_t>(slot)]);
    }
  }
  // Also keeps size() - 1 below from wrapping round on an empty list.
  if (unplayed.empty()) return;
  for (size_t i = 0; i < unplayed.size(); ++i) highlight(unplayed[i], 0.1f * static_cast<float>(i), flashOn, flashOff);
  const float x = 0.1f * static_cast<float>(unplayed.size() - 1);
  size_t i = 0;
  engine::Sprite* target = nullptr;
  while (i < unplayed.size() && !target) {
    highlight(unplayed[i], x + 0.4f * static_cast<float>(i), stepOn, stepOff);
    if (unplayed[i]->getUserData()) target = unplayed[i];
    ++i;
  }
  if (!target) return;
  target->runAction(engine::Sequence::create(
      {engine::DelayTime::create(x + 0.4f * static_cast<float>(i)), engine::CallFunc::create([this] { selectSound(); }),
       selectAnimation, engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { arcadePlay(); })}));
}

void ArcadeMenuLayer::selectSound() { engine::Audio::shared().playEffect("select.mp3"); }

void ArcadeMenuLayer::arcadePlay() {
  LevelManager::sharedLevelManager()->setCurrentLevel(targetIndex);
  engine::Director::shared().replaceScene(ReadyLayer1::scene(true));
}

void ArcadeMenuLayer::scrollViewDidScroll(engine::ScrollView* view) {
  // A run shows its page only; the list scrolls between runs.
  if (!inRun()) PagedListLayer::scrollViewDidScroll(view);
}

void ArcadeMenuLayer::levelMenuClicked(engine::MenuItem* sender) {
  // During a run the roulette decides, so taps on sets and badges do nothing.
  if (inRun()) return;
  engine::Audio::shared().playEffect("click.mp3");
  startLevelKeepingPage(sender->getTag());
}

void ArcadeMenuLayer::backMenuClicked(engine::MenuItem*) {
  engine::Director::shared().replaceScene(ModeLayer::scene());
}

}  // namespace quillop
