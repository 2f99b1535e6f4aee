/*
 * Explains an instant loss and offers the ways on. The constructor builds the background and the
 * buttons and keeps pointers to retry and skip; onEnter adds the text from the current level, then
 * hides skip and moves retry when no skip is offered. The manager's current level must therefore
 * be the lost one when this layer enters. Retry and the list replace the scene, while skip passes
 * this layer to the key hint.
 */
#include "game/screens/InstantOutLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "game/bridges/DomobHelp.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/screens/MenuLayer.h"
#include "game/framework/SpriteDef.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SkipOffer.h"

namespace quillop {
namespace {
// Just the text "1" selects the timeout; other text, empty included, gives the mistake.
const SceneRegistration registration("InstantOutLayer", [](const std::string& argument) { return InstantOutLayer::scene(argument == "1" ? 1 : 0); });

// The bottom buttons stand on the safe band.
float buttonsBottom() { return visible::safeBottom(); }
// "fall_bg.png" rules the slate under the explanation at this pitch.
constexpr float kExplanationLinePitch = 56;

}  // namespace

engine::RefPtr<engine::Scene> InstantOutLayer::scene(int type) { return engine::sceneWithLayer<InstantOutLayer>(type); }

InstantOutLayer::InstantOutLayer(int type) : instantOutType(type) {
  const float ox = visible::left();
  const float oy = buttonsBottom();
  const float top = visible::safeTop();

  addSprite(*this, {.file = "fall_bg.png", .position = {320, 568}});
  auto retry = imageButton("replay_button.png", {470, oy + 75}, [this](engine::MenuItem* s) { retryMenuClicked(s); });
  auto skip = imageButton("skip_button.png", {170, oy + 75}, [this](engine::MenuItem* s) { skipMenuClicked(s); });
  // The menu keeps the buttons alive once the constructor's own references end, so onEnter can
  // still use these pointers.
  retryButton = retry.get();
  skipButton = skip.get();
  auto menu = engine::Menu::create(
      {imageButton("button_list.png", {ox + 75, top - 150}, [this](engine::MenuItem* s) { backMenuClicked(s); }),
       retry, skip});
  menu->setPosition(0, 0);
  addChild(menu);

  DomobHelp::create()->showInterAD();
}

void InstantOutLayer::onEnter() {
  Layer::onEnter();
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  // The text gets a fixed box filled from the top, so a short explanation starts on the same line
  // of the slate as a long one.
  auto explanation = engine::LabelTTF::create(instantOutType != 0 ? level.timeout : level.mistake, "Arial", 45,
                                              {500, 350}, engine::TextHAlignment::Left, engine::TextVAlignment::Top);
  explanation->setLineHeight(kExplanationLinePitch);
  explanation->setPosition(320, 568);
  addChild(explanation);
  visible::fitRow({explanation.get()});

  if (!isSkipOffered()) {
    // Retry moves to the middle but keeps its height, the same buttonsBottom() + 75 as in the
    // constructor; the two must change together.
    skipButton->setVisible(false);
    retryButton->setPosition(320, buttonsBottom() + 75);
  }
  // Comes last, so the row is fitted from where the buttons finally stand.
  visible::fitRow({skipButton, retryButton});
}

void InstantOutLayer::retryMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(ReadyLayer1::scene(false));
}

void InstantOutLayer::skipMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  openUseKeyHint(this);
}

void InstantOutLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(MenuLayer::scene());
}

}  // namespace quillop
