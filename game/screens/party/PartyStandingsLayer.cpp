/*
 * Builds the whole standings screen once, in the constructor, from the shared PartyFlow. It takes
 * the current totals, works back to what they were before the last round, and turns both states
 * into slots. Each player's row then goes to PartyRowList with its old and new slot, and the next
 * button hands control back to PartyFlow.
 */
#include "game/screens/party/PartyStandingsLayer.h"

#include "engine/base/Format.h"
#include "game/core/Common.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TextFill.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/party/PartyPlacing.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/party/PartyRowList.h"

namespace quillop {

namespace {

const SceneRegistration registration("PartyStandingsLayer", [](const std::string&) { return PartyStandingsLayer::scene(); });

// Delays both the row moves and the points sound, so the two stay together when it is changed.
constexpr float kSettleSeconds = 0.6f;

}  // namespace

engine::RefPtr<engine::Scene> PartyStandingsLayer::scene() { return engine::sceneWithLayer<PartyStandingsLayer>(); }

PartyStandingsLayer::PartyStandingsLayer() {
  addPartyBackground(*this);
  const PartyFlow& flow = PartyFlow::shared();
  // Without an active party the screen stays a bare background and next_ stays null, so a caller
  // of nextButton() must allow for null.
  if (!flow.active()) return;
  const Party& party = flow.party();

  next_ = addPartyNextButton(*this, [] { PartyFlow::shared().afterStandings(); });

  auto title = partyLabel(Common::getLocalString("party_standings"), 48);
  title->setPosition(320, visible::safeTop() - 200);
  addChild(title);

  // Where everyone stood before the last finished round, and where now.
  const std::vector<int> totals = party.totals();
  // With no finished round this is -1: gained stays all zero and before equals totals.
  const int lastRound = static_cast<int>(party.state().places.size()) - 1;
  std::vector<int> gained(totals.size(), 0);
  if (lastRound >= 0) gained = party.roundPoints(lastRound);
  std::vector<int> before(totals.size());
  // A total of 12 with 5 gained in the last round gives 7 before it.
  for (size_t i = 0; i < totals.size(); ++i) before[i] = totals[i] - gained[i];
  const std::vector<int> places = party.standings();
  const std::vector<int> from = slotsByPlace(placesByPoints(before));
  const std::vector<int> to = slotsByPlace(places);

  const PartyRowList list(static_cast<int>(totals.size()));
  for (size_t seat = 0; seat < totals.size(); ++seat) {
    auto row = partyRow(party.players()[seat], 230);
    // The place on a chip over the strip's corner.
    auto chip = addSprite(*row, {.file = "party_chip_on.png", .position = {24, 88}, .z = 1, .scale = 0.5f});
    auto place = partyLabel(std::to_string(places[seat]), 64);
    place->setColor(kPartyInk);
    // The label is a child of the chip, which is drawn at scale 0.5, so it is centred in the
    // chip's unscaled size.
    place->setPosition(chip->getContentSize().width / 2, chip->getContentSize().height / 2);
    chip->addChild(place);
    auto plus = partyLabel(engine::format("+%d", gained[seat]), 30);
    plus->setColor(kPartyInk);
    plus->setPosition(405, 55);
    row->addChild(plus);
    auto total = partyLabel(fillIn(Common::getLocalString(totals[seat] == 1 ? "party_point" : "party_points"), {std::to_string(totals[seat])}), 42);
    total->setColor(kPartyInk);
    // Anchored at the right edge, so totals of different widths all end at x 580 and grow to the
    // left.
    total->setAnchorPoint({1, 0.5f});
    total->setPosition(580, 55);
    row->addChild(total);
    list.place(*row, from[seat], to[seat], kSettleSeconds);
    addChild(row);
  }
  playAfter(*this, kSettleSeconds, "party_points.mp3");
}

}  // namespace quillop
