/*
 * Spends a key to open the level after the current one. Yes checks in order: without a key it
 * swaps this prompt for BuyKeyHintLayer on owner, and without a next level it closes unpaid. Only
 * then does it save the unlock and the payment and open the level list.
 */
#include "game/screens/prompts/UseKeyHintLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/FailLayer.h"
#include "game/screens/MenuLayer.h"
#include "game/screens/prompts/BuyKeyHintLayer.h"
#include "game/screens/prompts/PromptLayout.h"
#include "game/screens/prompts/PromptScene.h"

namespace quillop {
namespace {
const SceneRegistration registration("UseKeyHintLayer", [](const std::string&) {
  auto screen = FailLayer::scene("");
  auto hint = UseKeyHintLayer::create();
  hint->owner = screenLayer(*screen);
  return withPrompt(screen, hint);
});
}  // namespace

UseKeyHintLayer::UseKeyHintLayer() {
  prompt::addMask(*this);
  prompt::addPanel(*this, "tips_title_unlock.png");
  prompt::addText(*this, Common::getLocalString("use_key_hint"));
  prompt::addNoYesButtons(*this, [this](engine::MenuItem* s) { noItemClicked(s); },
                          [this](engine::MenuItem* s) { yesItemClicked(s); });
}

void UseKeyHintLayer::noItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  prompt::close(*this);
}

void UseKeyHintLayer::yesItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  const int keyCount = getIntByKey(keys::kKeyCount);
  if (keyCount < 1) {
    // The new prompt goes on owner because this layer is about to be removed along with its
    // children. With a null owner this prompt simply closes.
    if (owner) owner->addChild(BuyKeyHintLayer::create(), 200);
    prompt::close(*this);
    return;
  }
  LevelManager* levels = LevelManager::sharedLevelManager();
  const size_t next = static_cast<size_t>(levels->getCurrentLeve()) + 1;
  // After the last level there is nothing to open, so nothing to pay for.
  if (next >= levels->levelCount()) {
    prompt::close(*this);
    return;
  }
  {
    Common::SaveBatch unlock;
    saveIntByKey(keys::levelState(levels->levels[next].name), 1);
    saveIntByKey(keys::kKeyCount, keyCount - 1);
  }
  // Cleared before MenuLayer::scene() runs, so the list is built with the arcade run already
  // ended.
  levels->isArcade = 0;
  engine::Director::shared().replaceScene(MenuLayer::scene());
  prompt::close(*this);
}

}  // namespace quillop
