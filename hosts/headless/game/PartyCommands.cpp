/*
 * Starts a party, lets bots take seats, and plays through its screens by tapping what a player
 * would tap. The party itself lives in the shared PartyFlow, so the commands keep no state between
 * them: each asks it for the party and fails if none is active. A party has to be started first,
 * then bots set for the seats, then run. The run looks at the running scene each step, decides
 * where to tap, and stops at the requested screen. Scripts count players and rounds from 1, the
 * party from 0.
 */
#include "hosts/headless/game/PartyCommands.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/ReadyLayer2.h"
#include "game/party/PartyPlacing.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartyParts.h"
#include "game/screens/party/PartyPassLayer.h"
#include "game/screens/party/PartyPodiumLayer.h"
#include "game/screens/party/PartyStandingsLayer.h"
#include "game/screens/party/PartyTallyLayer.h"
#include "hosts/headless/game/RunningLayer.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {

using quillop::PartyFlow;

// Long enough for ten rounds of eight players at a minute a turn.
constexpr long long kLongestRunSteps = 90LL * 60 * 60;
// The tally's and the standings' rows move for about this long before the
// players read them and go on.
constexpr int kReadingSteps = 90;

// The reference is to the flow's own party, not a copy, so it shows the state of the moment.
const quillop::Party& runningParty(const CommandArgs& args) {
  if (!PartyFlow::shared().active()) throw ScriptError(args.command() + ": no party is under way");
  return PartyFlow::shared().party();
}

// Turns a script's player number into a seat index. The commands' rule allows 1 to 8 for any
// party, so the real size is checked here: in a party of four, player 4 gives index 3, and player
// 6 gives index 5 and fails.
int playerIndex(const CommandArgs& args, size_t at) {
  const int player = static_cast<int>(args.integer(at)) - 1;
  const int count = static_cast<int>(runningParty(args).players().size());
  if (player < 0 || player >= count) throw ScriptError(args.command() + ": the party has no player " + args.text(at));
  return player;
}

void start(ScriptSession& session, const CommandArgs& args) {
  const int players = static_cast<int>(args.integer(0));
  // Left-out arguments fall back to 3 rounds and seed 1, so a bare "party start 4" starts from the
  // same seed each time.
  const int rounds = args.size() > 1 ? static_cast<int>(args.integer(1)) : 3;
  const auto seed = static_cast<std::uint32_t>(args.size() > 2 ? args.integer(2) : 1);
  if (!session.hasStarted()) session.start();
  // The argument rule lets through any number from 3 to 10, so a count such as 4 gets this far and
  // is turned down by the flow.
  if (!PartyFlow::shared().start(quillop::defaultPartyPlayers(players), rounds, seed)) {
    throw ScriptError(args.command() + ": a party has 2 to 8 players and 3, 5 or 10 rounds");
  }
  // Puts the party's first screen on stage at once, so that a check or a run can follow without a
  // step between.
  engine::Director::shared().applyPendingScene();
}

void bot(ScriptSession&, const CommandArgs& args) {
  PartyFlow::shared().setBotSkill(playerIndex(args, 0), args.number(1));
}

// Which party screen a run stops at.
bool showing(const std::string& screen) {
  if (screen == "pass") return runningLayer<quillop::PartyPassLayer>() != nullptr;
  if (screen == "tally") return runningLayer<quillop::PartyTallyLayer>() != nullptr;
  if (screen == "standings") return runningLayer<quillop::PartyStandingsLayer>() != nullptr;
  // Reached for "podium", the one word left of the four that the argument rule accepts, and also
  // the run's default.
  return runningLayer<quillop::PartyPodiumLayer>() != nullptr;
}

// Where a player taps on the running screen, once it has shown for
// `steps`: the instruction card's play, the pass card of a player a bot
// plays for, the guide, the tally's and the standings' buttons once read.
std::optional<engine::Vec2> whereToTap(int steps) {
  // The card, the pass screen and the guide are tapped as soon as they are seen; only the screens
  // below the reading wait are held back. An empty result means "not yet", and the run asks again
  // after the next step.
  if (auto* card = runningLayer<quillop::ReadyLayer2>()) return centreOf(*card->playButton());
  if (auto* pass = runningLayer<quillop::PartyPassLayer>()) {
    const int player = PartyFlow::shared().party().currentPlayer();
    // A turn without a bot would leave the run stepping with nobody playing, so it fails at the
    // pass card. The index is raised by one for the message: seat 1 is reported as player 2.
    if (!PartyFlow::shared().botSkill(player)) {
      throw ExpectFailed(engine::format("party run: player %d's turn, and no bot plays for them", player + 1));
    }
    return centreOf(*pass->readyArea());
  }
  // A level is tapped only while its guide shows; after that the bot plays and the run merely
  // steps.
  if (auto* level = runningLayer<quillop::LevelLayer>(); level != nullptr && level->isGuideShowing()) {
    return engine::Vec2(320, 568);
  }
  if (steps < kReadingSteps) return std::nullopt;
  if (auto* tally = runningLayer<quillop::PartyTallyLayer>()) return centreOf(*tally->nextButton());
  if (auto* standings = runningLayer<quillop::PartyStandingsLayer>()) return centreOf(*standings->nextButton());
  return std::nullopt;
}

// Plays on through the party's screens, tapping each screen once, until
// SCREEN shows.
void run(ScriptSession& session, const CommandArgs& args) {
  // Called only for its check that a party is under way.
  runningParty(args);
  const std::string until = args.size() > 0 ? args.text(0) : "podium";
  // Held, so that a new scene never takes the last one's address.
  engine::RefPtr<engine::Scene> seen;
  int steps = 0;
  bool tapped = false;
  // The limit is 324000 steps. Ten rounds of eight one-minute turns at 60 steps a second take
  // 288000, which leaves 36000 for the screens between.
  for (long long step = 0; step < kLongestRunSteps; ++step) {
    // Looked at before any tap or step, so a run to a screen that already shows returns at once
    // and leaves it untouched.
    if (showing(until)) return;
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    // A change of scene starts the count and the tap afresh. The first pass on a scene has count
    // 0, so a tally is tapped on the pass where the count reaches 90.
    if (scene != seen.get()) {
      seen = scene;
      steps = 0;
      tapped = false;
    } else {
      ++steps;
    }
    if (!tapped) {
      if (const std::optional<engine::Vec2> point = whereToTap(steps)) {
        session.driver().tap(*point);
        // Set only when a tap was made, so a scene that had nothing to tap yet is asked again,
        // while one already tapped is left to finish its change.
        tapped = true;
      }
    }
    session.driver().step();
  }
  throw ExpectFailed("party run: the " + until + " did not show");
}

// The rule keeps its own copy of the list, as it is called long after this function has returned.
ArgumentRule oneOf(std::vector<std::string> screens) {
  return [screens](const CommandArgs& args, size_t index) {
    if (std::find(screens.begin(), screens.end(), args.text(index)) != screens.end()) return;
    throw ScriptError(args.command() + ": SCREEN is pass, tally, standings or podium, not \"" + args.text(index) + "\"");
  };
}

void expectStanding(ScriptSession&, const CommandArgs& args) {
  const quillop::Party& party = runningParty(args);
  const int player = playerIndex(args, 0);
  // Totals and standings are both indexed by seat, not by place, so one index serves for the two.
  const int points = party.totals()[static_cast<size_t>(player)];
  const int place = party.standings()[static_cast<size_t>(player)];
  if (points != args.integer(1) || place != args.integer(2)) {
    throw ExpectFailed(engine::format("got %d points, place %d", points, place));
  }
}

void printParty(ScriptSession& session, const CommandArgs& args) {
  const quillop::Party& party = runningParty(args);
  std::string out = party.finished() ? engine::format("finished after %d rounds", party.roundCount())
                                      : engine::format("round %d of %d, player %d", party.currentRound() + 1,
                                                       party.roundCount(), party.currentPlayer() + 1);
  // Goes through the rounds that have places recorded, not the number planned, so a party in
  // progress prints only what it has results for.
  for (int round = 0; round < static_cast<int>(party.state().places.size()); ++round) {
    out += engine::format("\nround %d: level %s", round + 1, party.levelOfRound(round).c_str());
    const auto results = party.roundResults(round);
    const auto places = party.roundPlaces(round);
    for (size_t seat = 0; seat < results.size(); ++seat) {
      // A player who lost outright has "out" in place of a score. The text made by the inner
      // format call lives until the whole expression ends, so its c_str stays valid for the outer
      // call.
      out += engine::format("\n  %s: %s, place %d, %d points", party.players()[seat].name.c_str(),
                            results[seat].instantLoss ? "out" : engine::format("%g", results[seat].score).c_str(),
                            places[seat], quillop::partyPointsForPlace(places[seat]));
    }
  }
  // Overall totals follow the rounds, in seat order rather than by place.
  const auto totals = party.totals();
  const auto standings = party.standings();
  for (size_t seat = 0; seat < totals.size(); ++seat) {
    out += engine::format("\n%s: %d points, place %d", party.players()[seat].name.c_str(), totals[seat], standings[seat]);
  }
  session.say(out);
}

}  // namespace

void addPartyCommands(CommandTable& table) {
  const ArgumentRule players = wholeNumber(2, 8);
  const ArgumentRule rounds = wholeNumber(3, 10);
  // The range matches the 32-bit seed that the handler casts to.
  const ArgumentRule seed = wholeNumber(0, UINT32_MAX);
  const ArgumentRule seat = wholeNumber(1, 8);
  table.add("party start N [ROUNDS] [SEED]", When::Anytime, start, {players, rounds, seed});
  table.add("party bot PLAYER SKILL", When::Anytime, bot, {seat, number(0, 1)});
  // The rule is applied to the optional argument; without one, the handler uses the podium.
  table.add("party run [SCREEN]", When::OnStage, run, {oneOf({"pass", "tally", "standings", "podium"})});
  table.add("expect standing PLAYER POINTS PLACE", When::Anytime, expectStanding,
            {seat, wholeNumber(0, 1000), wholeNumber(1, 8)});
  table.add("print party", When::Anytime, printParty);
}

}  // namespace headless
