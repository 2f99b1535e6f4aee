/*
 * Builds the pieces the party screens are put together from: background, heading, player badges
 * and rows, grade seals, the way-on button, lettering and the default players. The pieces nest: a
 * row holds a badge, a badge lays a face on a tinted disc, and the way-on button brings the
 * heading with it. Faces and seals are frames of sprite sheets that load on first use. Nothing is
 * kept here between calls except what the shared frame cache holds.
 */
#include "game/screens/party/PartyParts.h"

#include <algorithm>
#include <random>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/TextFill.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/party/PartyColours.h"

namespace quillop {

namespace {
constexpr float kHeadMargin = 6;
// The middle of the dark pill on "party_button.png".
constexpr engine::Vec2 kButtonPillAt{364, 72};

// The sheet is read once, by the first sprite that needs one of its frames.
engine::RefPtr<engine::Sprite> sheetFrame(const char* sheet, const std::string& frame) {
  engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
  if (!cache.spriteFrameByName(frame)) cache.addSpriteFramesWithFile(std::string(sheet) + ".plist");
  return engine::Sprite::createWithSpriteFrameName(frame);
}
}  // namespace

void addPartyBackground(engine::Layer& layer) { addSprite(layer, {.file = "party_bg.png", .position = {320, 568}}); }

// Centres the heading on x 320 unless an edge is in the way. The right limit is applied first and
// the left one last, so the left edge wins. With leftEdge 150, a right side of 640 and a scaled
// half width of 200, min(320, 434) gives 320 and max(356, 320) moves the centre to 356.
void addPartyHead(engine::Layer& layer, float leftEdge) {
  auto head = engine::Sprite::create("party_head.png");
  const float room = visible::right() - leftEdge - 2 * kHeadMargin;
  const float scale = visible::fitScale(head->getContentSize().width, room);
  const float half = scale * head->getContentSize().width / 2;
  addSprite(layer, head,
            {.position = {std::max(leftEdge + kHeadMargin + half, std::min(320.0f, visible::right() - kHeadMargin - half)),
                          visible::safeTop() - 90},
             .scale = scale});
}

engine::RefPtr<engine::Sprite> partyBadge(const PartyPlayer& player) {
  auto disc = engine::Sprite::create("party_disc.png");
  // A colour outside the palette throws here; a negative one does too, as the cast turns it into a
  // huge index.
  disc->setColor(kPartyColours.at(static_cast<size_t>(player.colour)));
  auto face = sheetFrame("party_faces", "party_faces_" + std::to_string(player.face) + ".png");
  const engine::Size size = disc->getContentSize();
  addSprite(*disc, face, {.position = {size.width / 2, size.height / 2}});
  return disc;
}

engine::RefPtr<engine::Sprite> partyRow(const PartyPlayer& player, float nameWidth) {
  auto row = engine::Sprite::create("party_row.png");
  addSprite(*row, partyBadge(player), {.position = {62, 55}, .scale = 0.56f});
  auto name = engine::LabelTTF::create(player.name, "AvenirNextCondensed-Heavy", 40, {nameWidth, 70},
                                       engine::TextHAlignment::Left, engine::TextVAlignment::Center);
  name->setColor(kPartyInk);
  // Anchored at its left middle, the name starts at x 122 whatever nameWidth is.
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(122, 55);
  row->addChild(name);
  return row;
}

// Ranks outside 0 to 6 take the nearest seal: 0 gives "rank_6.png", 6 and 9 both give
// "rank_0.png".
engine::RefPtr<engine::Sprite> gradeSeal(int rank) {
  // Frame i of the grade sheet shows rank 6 - i.
  return sheetFrame("rank", "rank_" + std::to_string(6 - std::clamp(rank, 0, 6)) + ".png");
}

// Also adds the heading, so a screen that calls this must not call addPartyHead as well. The
// returned item belongs to the menu in the layer, not to the caller.
engine::MenuItem* addPartyNextButton(engine::Layer& layer, std::function<void()> onTap) {
  auto next = imageButton("play_button.png", {320, visible::safeBottom() + 90}, [onTap](engine::MenuItem*) {
    engine::Audio::shared().playEffect("click.mp3");
    onTap();
  });
  auto menu = engine::Menu::create({next});
  menu->setPosition(0, 0);
  layer.addChild(menu, 1);
  addPartyHead(layer, visible::left());
  return next.get();
}

void playAfter(engine::Node& node, float seconds, const std::string& sound) {
  // The sound name is captured by value because the callback runs after this function has
  // returned.
  node.runAction(engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create([sound] { engine::Audio::shared().playEffect(sound); })}));
}

// Each call adds another label, so a second call letters over the first.
void writeOnPartyButton(engine::Node& button, const std::string& text) {
  auto word = engine::LabelTTF::create(text, "AvenirNextCondensed-Heavy", 48, {280, 64}, engine::TextHAlignment::Center,
                                       engine::TextVAlignment::Center);
  word->setPosition(kButtonPillAt);
  button.addChild(word);
}

engine::RefPtr<engine::LabelTTF> partyLabel(const std::string& text, float fontSize) {
  return engine::LabelTTF::create(text, "AvenirNextCondensed-Heavy", fontSize);
}

std::string defaultPartyName(int seat) {
  return fillIn(Common::getLocalString("party_player"), {std::to_string(seat + 1)});
}

// The seat number doubles as colour and face, so no two default players look alike; a count beyond
// the palette would make partyBadge throw.
std::vector<PartyPlayer> defaultPartyPlayers(int count) {
  std::vector<PartyPlayer> players;
  for (int seat = 0; seat < count; ++seat) players.push_back({defaultPartyName(seat), seat, seat});
  return players;
}

std::uint32_t freshPartySeed() { return std::random_device{}(); }

}  // namespace quillop
