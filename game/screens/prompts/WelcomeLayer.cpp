/*
 * Lays out a greeting with a single OK button, which removes it and uncovers the screen below.
 */
#include "game/screens/prompts/WelcomeLayer.h"

#include "engine/audio/Audio.h"
#include "game/core/Common.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/prompts/PromptLayout.h"
#include "game/screens/prompts/PromptScene.h"

namespace quillop {
namespace {
const SceneRegistration registration("WelcomeLayer",
                                     [](const std::string&) { return withPrompt(IntroLayer::scene(), WelcomeLayer::create(), 0); });
}  // namespace

WelcomeLayer::WelcomeLayer() {
  prompt::addMask(*this);
  prompt::addPanel(*this, "tips_title_welcome.png");
  // The box is 500 high instead of the default 333, and the centred text spreads evenly up and
  // down from its middle at y 548.
  prompt::addText(*this, Common::getLocalString("welcome"), {320, 548}, {500, 500}, engine::TextVAlignment::Center);
  prompt::addOkButton(*this, [this](engine::MenuItem* s) { okItemClicked(s); });
}

void WelcomeLayer::okItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  prompt::close(*this);
}

}  // namespace quillop
