#include "game/framework/ReadyLayer2.h"

#include <algorithm>
#include <utility>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/StageTitle.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/MenuLayer.h"
#include "game/screens/party/PartyFlow.h"

namespace quillop {

using engine::Vec2;

namespace {

struct CardLayout {
  float cardY;  // above the visible origin
  Vec2 icon;    // on the card
};

// Between the card and the visible sides, and under the television.
constexpr float kCardMargin = 6;
constexpr float kTextGap = 4;
// "instruction_bg.png" is ruled at this pitch, so every language's lines sit on the rules.
constexpr float kRuledLinePitch = 40;
// The window each threshold is written in: a longer number is drawn smaller.
constexpr engine::Size kThresholdWindow{70, 48};
// Right of the television, inside the card's edge.
constexpr float kTitleWidth = 250;

CardLayout cardLayoutFor(float visibleHeight) {
  if (visibleHeight >= 1000) return {537, {153, 818}};
  if (visibleHeight >= 900) return {453, {153, 818}};
  return {420, {153, 752}};
}

}  // namespace

engine::RefPtr<engine::Scene> ReadyLayer2::scene(engine::RefPtr<engine::Scene> prepared) {
  return engine::sceneWithLayer<ReadyLayer2>(std::move(prepared));
}

float ReadyLayer2::markerX(const std::string& rank) {
  const float r = (rank.empty() || rank == "6") ? 5.5f : static_cast<float>(engine::parseLeadingInt(rank));
  return 50 + 100 * r;
}

ReadyLayer2::ReadyLayer2(engine::RefPtr<engine::Scene> prepared) : goScene(std::move(prepared)) {
  const LevelManager* levels = LevelManager::sharedLevelManager();
  const Level& level = levels->currentLevel;
  const bool arcade = levels->isArcade == 1;
  const CardLayout layout = cardLayoutFor(visible::height());

  auto background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);
  auto card = engine::Sprite::create("instruction_bg.png");
  card->setPosition(320, visible::bottom() + layout.cardY);
  // The whole card shrinks to the width of a narrow screen.
  card->setScale(visible::fitScale(card->getContentSize().width + 2 * kCardMargin));
  addChild(card);

  auto icon = engine::Sprite::create("level_" + level.name + "_icon.png");
  icon->setPosition(layout.icon);
  card->addChild(icon);
  auto television = engine::Sprite::create("television.png");
  television->setPosition(layout.icon + Vec2(0, -15));
  card->addChild(television);

  const std::string rank = Common::getDataByKey(arcade ? keys::arcadeRank(level.name) : keys::levelRank(level.name));
  auto rankSprite = engine::Sprite::create("score02.png");
  rankSprite->setPosition(markerX(rank), 105);
  card->addChild(rankSprite);
  marker = rankSprite;

  auto title = engine::LabelTTF::create(stageTitle(), "AvenirNextCondensed-Heavy", 60);
  title->setColor({0, 0, 0});
  title->setScale(std::min(1.0f, kTitleWidth / title->getContentSize().width));
  title->setPosition(470, 702);
  card->addChild(title);

  auto detail = engine::LabelTTF::create(level.detail, "Arial", 30, {426, 250}, engine::TextHAlignment::Left);
  detail->setLineHeight(kRuledLinePitch);
  detail->setColor({117, 85, 50});
  detail->setAnchorPoint({0, 1});
  // The text starts under the television where the icon sits high.
  detail->setPosition(100, std::min(627.0f, television->boundingBox().minY() - kTextGap));
  card->addChild(detail);

  for (size_t i = 0; i < level.scores.size(); ++i) {
    auto threshold = engine::LabelTTF::create(level.scores[i], "Arial", 35, kThresholdWindow,
                                              engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    threshold->setColor({0, 0, 0});
    threshold->setPosition(45 + 100.0f * static_cast<float>(i), 62);
    card->addChild(threshold);
  }

  using Handler = void (ReadyLayer2::*)(engine::MenuItem*);
  const auto button = [this](const char* file, Vec2 at, Handler handler) {
    auto item = engine::MenuItemImage::create(file, file, [this, handler](engine::MenuItem* s) { (this->*handler)(s); });
    item->setPosition(at);
    return item;
  };
  auto play = button("play_button.png", {305, 290}, &ReadyLayer2::startItemClicked);
  auto home = button("button_home.png", {130, 290}, &ReadyLayer2::homeItemClicked);
  auto list = button("button_list.png", {480, 290}, &ReadyLayer2::listItemClicked);
  // An arcade run goes on only through play; a party may be left for home,
  // where it waits to be resumed.
  const bool party = PartyFlow::shared().active();
  home->setVisible(!arcade);
  list->setVisible(!arcade && !party);
  playItem = play;
  homeItem = home;
  listItem = list;
  auto menu = engine::Menu::create({play, home, list});
  menu->setPosition(0, 0);
  card->addChild(menu);
}

void ReadyLayer2::onEnter() {
  engine::Layer::onEnter();
  auto blink = engine::Sequence::create({engine::DelayTime::create(0.1f), engine::Hide::create(),
                                         engine::DelayTime::create(0.1f), engine::Show::create()});
  marker->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::Repeat::create(blink, 3)}));
}

void ReadyLayer2::startItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // Every party turn starts from its own pass card with a fresh build.
  if (PartyFlow::shared().active()) {
    PartyFlow::shared().showPassCard();
    return;
  }
  // A level whose mini-game is not built yet has nothing to start.
  if (goScene) engine::Director::shared().replaceScene(goScene);
}

void ReadyLayer2::homeItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

void ReadyLayer2::listItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(MenuLayer::scene());
}

}  // namespace quillop
