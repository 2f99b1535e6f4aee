/*
 * Keeps the party being set up in players_ and rounds_, and hands both to PartyFlow with a fresh
 * seed when the start button is tapped. Changes to the players, whether from a button or the name
 * keyboard, go into players_ first and then through buildRoster(), which throws the old strips
 * away and draws new ones from the data. The round chips are built once, and chooseRounds() just
 * switches which of them is lit. Seats are known by their index in players_ throughout, so the
 * strips' callbacks capture the number, not the player.
 */
#include "game/screens/party/PartySetupLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/party/Party.h"
#include "game/party/PartySaving.h"
#include "game/screens/ModeLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/party/NameKeyboard.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyParts.h"

namespace quillop {

namespace {

const SceneRegistration registration("PartySetupLayer", [](const std::string&) { return PartySetupLayer::scene(); });

constexpr int kDefaultPlayers = 3;
constexpr int kRoundChoices[] = {3, 5, 10};
// A seat's strip and the gap under it, in its own points.
constexpr float kSeatWidth = 600;
constexpr float kSeatPitch = 118;
// Between the two columns of a long list, and at the screen's sides.
constexpr float kColumnGap = 12;

void click() { engine::Audio::shared().playEffect("click.mp3"); }

// The first of `count` choices no other seat holds, after `from` in turn.
int nextFree(int from, int count, const std::vector<int>& taken) {
  // The last step comes back to `from` itself, so a seat keeps its value when nothing else is
  // free. The search wraps: from 2 of 4 with 3 taken, it tries 3 and settles on 0.
  for (int step = 1; step <= count; ++step) {
    const int candidate = (from + step) % count;
    if (std::find(taken.begin(), taken.end(), candidate) == taken.end()) return candidate;
  }
  return from;
}

// Collects one field, colour or face, from the players; `skip` leaves out the seat that is
// choosing, and -1 leaves out nobody.
std::vector<int> heldBy(const std::vector<PartyPlayer>& players, int skip, int PartyPlayer::*field) {
  std::vector<int> held;
  for (size_t i = 0; i < players.size(); ++i) {
    if (static_cast<int>(i) != skip) held.push_back(players[i].*field);
  }
  return held;
}

// A row whose children span `left` to `right` of its own points, centred on the screen.
void centreAcross(engine::Node& row, float left, float right) {
  // Call it once the children are in place, as the span is taken from their edges. A span of -230
  // to 300 has its middle at 35, so at scale 1 the row goes to x = 285 and that middle lands on
  // 320.
  const float scale = std::min(row.getScale(), visible::fitScale(right - left + 2 * kColumnGap));
  row.setScale(scale);
  row.setPositionX(320 - scale * (left + right) / 2);
}

struct RosterLayout {
  int columns;
  float scale;
};

// One column, or two where that lets the strips stand larger.
RosterLayout rosterLayout(int seats, float height) {
  RosterLayout best{1, 0};
  for (int columns : {1, 2}) {
    // Rounded up, so 7 seats in two columns need 4 rows.
    const int rows = (seats + columns - 1) / columns;
    const float columnWidth = (visible::width() - kColumnGap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
    const float scale = std::min({1.0f, columnWidth / kSeatWidth, height / (kSeatPitch * static_cast<float>(rows))});
    // A second column must win by more than 0.01, so near ties stay in one. On a width of 640 with
    // 8 seats, two columns allow 302 / 600 = 0.50; one column allows 0.53 at a height of 500 and
    // is kept, but 0.42 at 400 and is replaced.
    if (scale > best.scale + 0.01f) best = {columns, scale};
  }
  return best;
}

}  // namespace

engine::RefPtr<engine::Scene> PartySetupLayer::scene() { return engine::sceneWithLayer<PartySetupLayer>(); }

PartySetupLayer::PartySetupLayer() {
  players_ = lastPartyPlayers();
  // No saved players means a first roster of three defaults.
  if (players_.empty()) players_ = defaultPartyPlayers(kDefaultPlayers);

  addPartyBackground(*this);
  auto back = imageButton("button_back.png", {visible::left() + 90, visible::safeTop() - 90}, [](engine::MenuItem*) {
    click();
    engine::Director::shared().replaceScene(ModeLayer::scene());
  });
  addPartyHead(*this, back->boundingBox().maxX());
  auto start = imageButton("play_button.png", {320, visible::safeBottom() + 90}, [this](engine::MenuItem*) { startParty(); });
  start_ = start.get();
  auto menu = engine::Menu::create({back, start});
  menu->setPosition(0, 0);
  addChild(menu, 1);

  // The count row has to come before the roster, because buildRoster() writes to the count label
  // and enables the plus and minus buttons made there.
  buildCountRow();
  buildRoundRow();
  buildRoster();
}

// The roster gets what lies between the count row, centred 215 below the safe top, and the round
// row, centred 220 above the safe bottom.
float PartySetupLayer::rosterTop() const { return visible::safeTop() - 280; }
float PartySetupLayer::rosterBottom() const { return visible::safeBottom() + 300; }

// "Players  −  3  +", fitted to the width.
void PartySetupLayer::buildCountRow() {
  auto row = engine::Node::create();
  row->setPosition(320, visible::safeTop() - 215);
  addChild(row, 1);
  auto title = partyLabel(Common::getLocalString("party_players"), 44);
  title->setAnchorPoint({1, 0.5f});
  title->setPosition(-30, 0);
  row->addChild(title);
  auto minus = imageButton("button_minus.png", {50, 0}, [this](engine::MenuItem*) { removePlayer(); });
  auto plus = imageButton("button_plus.png", {250, 0}, [this](engine::MenuItem*) { addPlayer(); });
  minus_ = minus.get();
  plus_ = plus.get();
  auto menu = engine::Menu::create({minus, plus});
  menu->setPosition(0, 0);
  row->addChild(menu);
  auto count = partyLabel("", 64);
  count->setPosition(150, 0);
  row->addChild(count);
  countLabel_ = count.get();
  // The title is anchored at its right end, so a longer translation grows to the left; measuring
  // its real edge here lets the row shrink and shift to suit.
  centreAcross(*row, title->boundingBox().minX(), plus->boundingBox().maxX());
}

// "Rounds  3  5  10", the chosen one lit.
void PartySetupLayer::buildRoundRow() {
  auto row = engine::Node::create();
  row->setPosition(320, visible::safeBottom() + 220);
  addChild(row, 1);
  auto title = partyLabel(Common::getLocalString("party_rounds"), 44);
  title->setAnchorPoint({1, 0.5f});
  title->setPosition(-30, 0);
  row->addChild(title);
  std::vector<engine::RefPtr<engine::MenuItem>> items;
  float x = 40;
  for (int rounds : kRoundChoices) {
    auto chip = imageButton("party_chip.png", {x, 0}, [this, rounds](engine::MenuItem*) { chooseRounds(rounds); });
    // chooseRounds() finds this overlay by its tag, so the tag must stay 1 in both places.
    auto lit = addSprite(*chip, {.file = "party_chip_on.png",
                                 .position = {chip->getContentSize().width / 2, chip->getContentSize().height / 2},
                                 .tag = 1});
    lit->setVisible(false);
    auto number = partyLabel(std::to_string(rounds), 44);
    number->setColor(kPartyInk);
    number->setPosition(chip->getContentSize().width / 2, chip->getContentSize().height / 2);
    chip->addChild(number, 1);
    chips_.emplace_back(rounds, chip.get());
    items.push_back(chip);
    x += 125;
  }
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  row->addChild(menu);
  centreAcross(*row, title->boundingBox().minX(), items.back()->boundingBox().maxX());
  // Lights the chip of the starting value; as the number doesn't change, no click is heard.
  chooseRounds(rounds_);
}

engine::MenuItem* PartySetupLayer::roundChip(int rounds) const {
  for (const auto& [count, chip] : chips_) {
    if (count == rounds) return chip;
  }
  return nullptr;
}

void PartySetupLayer::buildRoster() {
  // The old node goes with all its strips and their menu, so pointers taken from seatItems()
  // earlier no longer belong to the roster and must be fetched again after each rebuild.
  if (roster_ != nullptr) roster_->removeFromParent();
  auto roster = engine::Node::create();
  addChild(roster, 1);
  roster_ = roster.get();
  seats_.clear();
  countLabel_->setString(std::to_string(players_.size()));
  minus_->setEnabled(static_cast<int>(players_.size()) > kPartyMinPlayers);
  plus_->setEnabled(static_cast<int>(players_.size()) < kPartyMaxPlayers);

  const int count = static_cast<int>(players_.size());
  const float height = rosterTop() - rosterBottom();
  const RosterLayout layout = rosterLayout(count, height);
  const int rows = (count + layout.columns - 1) / layout.columns;
  const float pitch = kSeatPitch * layout.scale;
  // Equal shares of the full width, gaps included, while the scale already left room for the gaps:
  // strips 302 wide in columns of 320 stand 18 apart and 9 from the sides.
  const float columnWidth = visible::width() / static_cast<float>(layout.columns);
  std::vector<engine::RefPtr<engine::MenuItem>> items;
  for (int seat = 0; seat < count; ++seat) {
    const PartyPlayer& player = players_[static_cast<size_t>(seat)];
    // Seats fill the first column from the top before the second: with 7 seats in 4 rows, seat 5
    // is in column 1, row 1.
    const int column = seat / rows;
    const int row = seat % rows;
    const engine::Vec2 centre{visible::left() + columnWidth * (static_cast<float>(column) + 0.5f),
                              rosterTop() - pitch * (static_cast<float>(row) + 0.5f)};
    addSprite(*roster, {.file = "party_row.png", .position = centre, .scale = layout.scale});
    // Turns a point on the full-size 600 x 110 strip, counted from its lower left corner, into
    // roster coordinates. The strip's middle, (300, 55), maps to `centre`, so the items keep their
    // places on it at any scale.
    const auto onStrip = [&](engine::Vec2 at) {
      return centre + (at - engine::Vec2(kSeatWidth / 2, 55)) * layout.scale;
    };

    auto face = engine::MenuItemSprite::create(partyBadge(player), nullptr, [this, seat](engine::MenuItem*) { nextFace(seat); });
    face->setScale(0.56f * layout.scale);
    face->setPosition(onStrip({62, 55}));
    auto dot = engine::Sprite::create("party_disc.png");
    dot->setColor(kPartyColours.at(static_cast<size_t>(player.colour)));
    auto colour = engine::MenuItemSprite::create(dot, nullptr, [this, seat](engine::MenuItem*) { nextColour(seat); });
    colour->setScale(0.3f * layout.scale);
    colour->setPosition(onStrip({150, 55}));
    auto field = imageButton("party_name_field.png", onStrip({390, 55}), [this, seat](engine::MenuItem*) { editName(seat); });
    field->setScale(layout.scale);
    auto name = engine::LabelTTF::create(player.name, "AvenirNextCondensed-Heavy", 40,
                                         {field->getContentSize().width - 30, 60}, engine::TextHAlignment::Center,
                                         engine::TextVAlignment::Center);
    name->setColor(kPartyInk);
    name->setPosition(field->getContentSize().width / 2, field->getContentSize().height / 2);
    field->addChild(name);
    seats_.push_back({face.get(), colour.get(), field.get()});
    items.insert(items.end(), {face, colour, field});
  }
  auto menu = engine::Menu::create(items);
  menu->setPosition(0, 0);
  roster->addChild(menu);
}

void PartySetupLayer::addPlayer() {
  // Checked here as well as by the button's enabled state, since the method is public and can be
  // called without the button.
  if (static_cast<int>(players_.size()) >= kPartyMaxPlayers) return;
  click();
  const int seat = static_cast<int>(players_.size());
  PartyPlayer player{defaultPartyName(seat), 0, 0};
  // Starting from the last number makes the search begin at 0, so a newcomer gets the lowest free
  // colour: with 0 and 2 held, it is 1. The face is picked the same way.
  player.colour = nextFree(kPartyColourCount - 1, kPartyColourCount, heldBy(players_, -1, &PartyPlayer::colour));
  player.face = nextFree(kPartyFaceCount - 1, kPartyFaceCount, heldBy(players_, -1, &PartyPlayer::face));
  players_.push_back(player);
  buildRoster();
}

void PartySetupLayer::removePlayer() {
  if (static_cast<int>(players_.size()) <= kPartyMinPlayers) return;
  click();
  players_.pop_back();
  buildRoster();
}

void PartySetupLayer::chooseRounds(int rounds) {
  if (!isPartyRoundCount(rounds)) return;
  // Choosing the lit number again is silent, but the chips are still brought in line below.
  if (rounds != rounds_) click();
  rounds_ = rounds;
  for (const auto& [count, chip] : chips_) chip->getChildByTag(1)->setVisible(count == rounds);
}

void PartySetupLayer::nextFace(int seat) {
  click();
  PartyPlayer& player = players_.at(static_cast<size_t>(seat));
  // The seat's own face is left out of the held ones, so when the other seats hold all the rest
  // the search comes round to it and nothing changes.
  player.face = nextFree(player.face, kPartyFaceCount, heldBy(players_, seat, &PartyPlayer::face));
  buildRoster();
}

void PartySetupLayer::nextColour(int seat) {
  click();
  PartyPlayer& player = players_.at(static_cast<size_t>(seat));
  player.colour = nextFree(player.colour, kPartyColourCount, heldBy(players_, seat, &PartyPlayer::colour));
  buildRoster();
}

void PartySetupLayer::editName(int seat) {
  click();
  const std::string& name = players_.at(static_cast<size_t>(seat)).name;
  // A name still at its seat's default opens the keyboard empty, so it needn't be deleted first;
  // one the player chose is offered for editing.
  const std::string startText = name == defaultPartyName(seat) ? "" : name;
  // The typed name arrives later, so the callback looks the seat up again by number instead of
  // holding on to the reference above, which a change to players_ could leave dangling.
  addChild(NameKeyboard::create(name, startText, [this, seat](const std::string& typed) {
             players_.at(static_cast<size_t>(seat)).name = typed;
             buildRoster();
           }),
           10);
}

void PartySetupLayer::startParty() {
  click();
  PartyFlow::shared().start(players_, rounds_, freshPartySeed());
}

}  // namespace quillop
