/*
 * Trades a key for coins once the player agrees. The prompt keeps no balance of its own: it reads
 * and writes the saved counts, then has owner refresh its display and show the success alert.
 * Since create() takes no arguments, the opener sets owner afterwards.
 */
#include "game/screens/prompts/ExchangeConfirmLayer.h"

#include "engine/audio/Audio.h"
#include "game/core/AlertView.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/IAPLayer.h"
#include "game/screens/prompts/PromptLayout.h"
#include "game/screens/prompts/PromptScene.h"

namespace quillop {
namespace {
const SceneRegistration registration("ExchangeConfirmLayer", [](const std::string&) {
  auto screen = IAPLayer::scene(0, false);
  auto confirm = ExchangeConfirmLayer::create();
  // The cast gives null if the scene's layer is missing or of another type, and yesMenuClicked
  // copes with a null owner.
  confirm->owner = dynamic_cast<IAPLayer*>(screenLayer(*screen));
  return withPrompt(screen, confirm, 0);
});

constexpr int kCoinsForAKey = 200;
}  // namespace

ExchangeConfirmLayer::ExchangeConfirmLayer() {
  prompt::addMask(*this);
  prompt::addPanel(*this, "tips_title_tips.png");
  prompt::addNoYesButtons(*this, [this](engine::MenuItem* s) { noMenuClicked(s); },
                          [this](engine::MenuItem* s) { yesMenuClicked(s); });
  prompt::addText(*this, Common::getLocalString("exchange_coin"));
}

void ExchangeConfirmLayer::noMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  prompt::close(*this);
}

void ExchangeConfirmLayer::yesMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // The balance is read now, not when the prompt opened: without a key there is nothing to trade.
  const int keyCount = getIntByKey(keys::kKeyCount);
  if (keyCount >= 1) {
    {
      Common::SaveBatch trade;
      saveIntByKey(keys::kKeyCount, keyCount - 1);
      saveIntByKey(keys::kCoinCount, addToCount(getIntByKey(keys::kCoinCount), kCoinsForAKey));
    }
    // The trade is already saved here, so it stands even without an owner, and the store refreshes
    // after the new counts are written. The alert goes on the store because this prompt is removed
    // just below and would take a child with it.
    if (owner) {
      owner->refreshKeyCoinCount();
      owner->addChild(AlertView::create("tips_title_tips.png", Common::getLocalString("exchange_success"), nullptr, 0));
    }
  }
  prompt::close(*this);
}

}  // namespace quillop
