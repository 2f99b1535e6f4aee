/*
 * Offers to carry on an arcade run for coins. The constructor lays the mask, panel and buttons,
 * and onEnter adds the text. Each answer replaces the running scene, so the prompt does not close
 * itself: No goes to the game-over screen, Yes goes to the arcade menu, or to the store when the
 * coins fall short.
 */
#include "game/screens/prompts/ArcadeContinueLayer.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TextFill.h"
#include "game/screens/ArcadeMenuLayer.h"
#include "game/screens/GameOverLayer.h"
#include "game/screens/IAPLayer.h"
#include "game/screens/ModeLayer.h"
#include "game/screens/prompts/PromptLayout.h"
#include "game/screens/prompts/PromptScene.h"

namespace quillop {
namespace {
const SceneRegistration registration("ArcadeContinueLayer",
                                     [](const std::string&) { return withPrompt(ModeLayer::scene(), ArcadeContinueLayer::create(), 0); });

constexpr int kContinueCost = 10;

}  // namespace

ArcadeContinueLayer::ArcadeContinueLayer() {
  prompt::addMask(*this);
  prompt::addPanel(*this, "tips_title_unlock.png");
  prompt::addNoYesButtons(*this, [this](engine::MenuItem* s) { noItemClicked(s); },
                          [this](engine::MenuItem* s) { yesItemClicked(s); });
}

void ArcadeContinueLayer::onEnter() {
  Layer::onEnter();
  // The saved number is read when the prompt enters the scene, so a value saved after create() is
  // still the one shown.
  prompt::addText(*this, fillIn(Common::getLocalString("arcade_continue"), {std::to_string(getIntByKey(keys::kArcadeReached))}));
}

void ArcadeContinueLayer::noItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(GameOverLayer::scene());
}

void ArcadeContinueLayer::yesItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  const int coins = getIntByKey(keys::kCoinCount);
  // Exactly 10 coins are enough and leave 0. With 9 the store opens and nothing is saved, so the
  // failure count stays as it was.
  if (coins < kContinueCost) {
    engine::Director::shared().replaceScene(IAPLayer::scene(engine::Director::shared().getVisibleSize().height - 1380, false));
    return;
  }
  {
    // The payment and the cleared failure count belong together, so they share one batch, and the
    // braces end it before the scene changes.
    Common::SaveBatch continuing;
    saveIntByKey(keys::kCoinCount, coins - kContinueCost);
    saveIntByKey(keys::kArcadeFailed, 0);
  }
  LevelManager::sharedLevelManager()->isArcade = 1;
  engine::Director::shared().replaceScene(ArcadeMenuLayer::scene());
}

}  // namespace quillop
