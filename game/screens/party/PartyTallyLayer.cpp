/*
 * Shows one finished round. The constructor takes the round's results, points and places from the
 * shared PartyFlow, reads them by seat, and builds one row for each player. The score unit and the
 * grade limits come from LevelManager's currentLevel, so the screen has to be built while that is
 * still the level the round was played on. The next button returns control to PartyFlow.
 */
#include "game/screens/party/PartyTallyLayer.h"

#include <cmath>

#include "engine/base/Format.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/TextFill.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/Grading.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyColours.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/party/PartyRowList.h"

namespace quillop {

namespace {

constexpr engine::Color3B kLoss{229, 57, 53};
// The rows stand still a moment in seat order before they move.
constexpr float kSettleSeconds = 0.8f;

// Whole scores as they are; times and the like with two decimals.
std::string scoreText(double score) {
  // A score equal to its floor is whole: 12.0 is shown as 12, while 12.5 is shown as 12.50.
  if (score == std::floor(score)) return engine::format("%.0f", score);
  return engine::format("%.2f", score);
}

}  // namespace

engine::RefPtr<engine::Scene> PartyTallyLayer::scene(int round) { return engine::sceneWithLayer<PartyTallyLayer>(round); }

PartyTallyLayer::PartyTallyLayer(int round) {
  addPartyBackground(*this);
  const PartyFlow& flow = PartyFlow::shared();
  // Without an active party next_ stays null and no round is looked up.
  if (!flow.active()) return;
  const Party& party = flow.party();
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;

  next_ = addPartyNextButton(*this, [] { PartyFlow::shared().afterTally(); });

  auto title = partyLabel(
      fillIn(Common::getLocalString("party_round"), {std::to_string(round + 1), std::to_string(party.roundCount())}), 44);
  title->setPosition(320, visible::safeTop() - 200);
  // The 20 extra units keep a long translated title from being fitted edge to edge.
  title->setScale(visible::fitScale(title->getContentSize().width + 20));
  addChild(title);

  const std::vector<PartyTurnResult> results = party.roundResults(round);
  const std::vector<int> points = party.roundPoints(round);
  const std::vector<int> slots = slotsByPlace(party.roundPlaces(round));
  const PartyRowList list(static_cast<int>(results.size()));
  for (size_t seat = 0; seat < results.size(); ++seat) {
    auto row = partyRow(party.players()[seat], 200);
    const PartyTurnResult& result = results[seat];
    auto value = engine::LabelTTF::create(
        result.instantLoss ? Common::getLocalString("party_out") : scoreText(result.score) + " " + level.scoreUnit,
        "AvenirNextCondensed-Heavy", 34, {120, 60}, engine::TextHAlignment::Right, engine::TextVAlignment::Center);
    value->setColor(result.instantLoss ? kLoss : kPartyInk);
    value->setPosition(370, 55);
    row->addChild(value);
    // An instant loss shows the out text in red instead of a score, so there is nothing to grade
    // and no seal; its points are still shown.
    if (!result.instantLoss) addSprite(*row, gradeSeal(rankForScore(result.score, level.scores)), {.position = {478, 55}, .scale = 0.34f});
    auto gained = partyLabel(engine::format("+%d", points[seat]), 40);
    gained->setColor(kPartyInk);
    gained->setPosition(560, 55);
    row->addChild(gained);
    // The row starts in the slot of its seat number and ends in the slot its place gave it.
    list.place(*row, static_cast<int>(seat), slots[seat], kSettleSeconds);
    addChild(row);
  }
  playAfter(*this, kSettleSeconds, "party_points.mp3");
}

}  // namespace quillop
