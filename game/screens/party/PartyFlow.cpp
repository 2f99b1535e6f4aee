/*
 * Steers a party game from screen to screen and saves it after each turn. A round opens with its
 * level's ready screen, then playTurn and turnEnded alternate, with a pass card between players.
 * Once the round number moves on, the tally and the standings follow, leading to the next round or
 * to the podium. The turn route is set only while a turn is being played, so a level's result
 * reaches the party just then.
 */
#include "game/screens/party/PartyFlow.h"

#include <utility>

#include "engine/scene/Director.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/ReadyLayer1.h"
#include "game/party/PartySaving.h"
#include "game/party/PartyTurnRoute.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/party/PartyPassLayer.h"
#include "game/screens/party/PartyPodiumLayer.h"
#include "game/screens/party/PartyStandingsLayer.h"
#include "game/screens/party/PartyTallyLayer.h"

namespace quillop {

namespace {

// Every mini-game, the two outside the list included.
std::vector<std::string> everyLevelName() {
  const LevelManager* levels = LevelManager::sharedLevelManager();
  std::vector<std::string> names;
  for (const Level& level : levels->levels) names.push_back(level.name);
  for (const Level& level : levels->unlistedLevels) names.push_back(level.name);
  return names;
}

void show(engine::RefPtr<engine::Scene> scene) { engine::Director::shared().replaceScene(std::move(scene)); }

// Looks only at the scene's direct children and returns the first level layer, or null when there
// is none.
LevelLayer* levelLayerOf(engine::Scene& scene) {
  for (const auto& child : scene.getChildren()) {
    if (auto* layer = dynamic_cast<LevelLayer*>(child.get())) return layer;
  }
  return nullptr;
}

}  // namespace

PartyFlow& PartyFlow::shared() {
  static PartyFlow flow;
  return flow;
}

// When the party cannot be formed, this returns before anything is saved or replaced, and a party
// already running goes on.
bool PartyFlow::start(std::vector<PartyPlayer> players, int rounds, std::uint32_t seed) {
  std::optional<Party> party = Party::start(players, rounds, everyLevelName(), seed);
  if (!party) return false;
  saveLastPartyPlayers(players);
  activate(std::move(*party));
  saveParty(*party_);
  openRound();
  return true;
}

bool PartyFlow::canResume() const { return savedParty().has_value(); }

bool PartyFlow::resume() {
  std::optional<Party> saved = savedParty();
  if (!saved) return false;
  activate(std::move(*saved));
  // Left after its last turn: what is left to see is the final standings.
  if (party_->finished()) {
    show(PartyStandingsLayer::scene());
  } else if (party_->currentPlayer() == 0) {
    openRound();
  } else {
    // Others have already played this round, so the ready screen is skipped. The level that
    // openRound would have chosen must then be set here.
    makeRoundLevelCurrent();
    showPassCard();
  }
  return true;
}

void PartyFlow::activate(Party party) {
  routeTurnsToParty({});
  party_ = std::move(party);
  plannedRounds_ = party_->roundCount();
  // One empty slot per player, meaning no bot. Skills from an earlier party are wiped, so they
  // must be set after activation.
  botSkills_.assign(party_->players().size(), std::nullopt);
}

void PartyFlow::playAgain(std::uint32_t seed) {
  if (!party_) return;
  // Copied first because start goes through activate, which empties the skills. They are put back
  // before the new party's first turn is played.
  const std::vector<std::optional<double>> skills = botSkills_;
  if (!start(party_->players(), plannedRounds_, seed)) return;
  botSkills_ = skills;
}

void PartyFlow::putAway() {
  routeTurnsToParty({});
  party_.reset();
  botSkills_.clear();
}

void PartyFlow::makeRoundLevelCurrent() {
  LevelManager* levels = LevelManager::sharedLevelManager();
  levels->isArcade = 0;
  levels->setCurrentLevelNamed(party_->levelOfRound(party_->currentRound()));
}

void PartyFlow::openRound() {
  makeRoundLevelCurrent();
  show(ReadyLayer1::scene(true));
}

void PartyFlow::showPassCard() { show(PartyPassLayer::scene()); }

void PartyFlow::playTurn() {
  // The draws of the level's set-up count too: seeded before it is built.
  party_->beginTurn();
  // Set before the scene is built, so the route is ready for whatever the level reports. If no
  // scene can be made, it is withdrawn and the present screen stays.
  routeTurnsToParty([this](const PartyTurnResult& result) { turnEnded(result); });
  engine::RefPtr<engine::Scene> scene = makeScene("LevelLayer" + LevelManager::sharedLevelManager()->currentLevel.name);
  if (!scene) {
    routeTurnsToParty({});
    return;
  }
  const std::optional<double> skill = botSkill(party_->currentPlayer());
  LevelLayer* level = levelLayerOf(*scene);
  // A seat without a skill, or a scene without a level layer, is left to be played by hand.
  if (skill && level != nullptr) {
    level->setBotSkill(*skill, static_cast<unsigned>(party_->currentPlayer() + 1));
    level->setBotEnabled(true);
  }
  show(scene);
}

void PartyFlow::turnEnded(const PartyTurnResult& result) {
  routeTurnsToParty({});
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  // Read before recordTurn, which can move the party on. An unchanged number afterwards means
  // players are still to come; a changed one means the round is complete, and this number picks
  // its tally.
  const int round = party_->currentRound();
  party_->recordTurn(result, level.scores, level.scoreOrder);
  // Saved before the next screen is shown, so a party left there resumes after this turn instead
  // of repeating it.
  saveParty(*party_);
  if (party_->currentRound() == round) {
    showPassCard();
    return;
  }
  show(PartyTallyLayer::scene(round));
}

void PartyFlow::afterTally() { show(PartyStandingsLayer::scene()); }

void PartyFlow::afterStandings() {
  if (!party_->finished()) {
    openRound();
    return;
  }
  // The save is kept until the final standings are left, which lets resume return to them. The
  // party in memory stays for the podium.
  forgetSavedParty();
  show(PartyPodiumLayer::scene());
}

// An early end drops the save at once, so it cannot be resumed; the party in memory remains for
// the standings.
void PartyFlow::endNow() {
  routeTurnsToParty({});
  party_->endNow();
  forgetSavedParty();
  show(PartyStandingsLayer::scene());
}

// A number outside the seats is ignored, as is every call while no party is active. Passing no
// value hands the seat back to a person.
void PartyFlow::setBotSkill(int player, std::optional<double> skill) {
  if (player < 0 || player >= static_cast<int>(botSkills_.size())) return;
  botSkills_[player] = skill;
}

std::optional<double> PartyFlow::botSkill(int player) const {
  if (player < 0 || player >= static_cast<int>(botSkills_.size())) return std::nullopt;
  return botSkills_[player];
}

}  // namespace quillop
