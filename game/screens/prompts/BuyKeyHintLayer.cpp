/*
 * Points a player without keys to the shop. The constructor lays out the whole prompt; No removes
 * just the prompt and leaves the screen below, while Yes replaces the entire scene, prompt
 * included, and so needs no close.
 */
#include "game/screens/prompts/BuyKeyHintLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/FailLayer.h"
#include "game/screens/ShopLayer.h"
#include "game/screens/prompts/PromptLayout.h"
#include "game/screens/prompts/PromptScene.h"

namespace quillop {
namespace {
const SceneRegistration registration("BuyKeyHintLayer",
                                     [](const std::string&) { return withPrompt(FailLayer::scene(""), BuyKeyHintLayer::create()); });
}  // namespace

BuyKeyHintLayer::BuyKeyHintLayer() {
  prompt::addMask(*this);
  prompt::addPanel(*this, "tips_title_tips.png");
  prompt::addText(*this, Common::getLocalString("buy_key_hint"));
  prompt::addNoYesButtons(*this, [this](engine::MenuItem* s) { noItemClicked(s); },
                          [this](engine::MenuItem* s) { yesItemClicked(s); });
}

void BuyKeyHintLayer::noItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // This takes the layer off its parent and destroys it, so nothing after it may use the layer's
  // members.
  prompt::close(*this);
}

void BuyKeyHintLayer::yesItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(ShopLayer::scene());
}

}  // namespace quillop
