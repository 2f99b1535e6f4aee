/*
 * Turns are kept in one flat list, and the round and player now due follow from its length, so no
 * separate counter can fall out of step. start draws the levels and then goes through fromState,
 * so new and saved parties meet the same checks. For each turn beginTurn seeds the game's stream
 * and recordTurn appends the result. The last result of a round adds its row of places, from which
 * points, totals and standings are worked out on demand.
 */
#include "game/party/Party.h"

#include <algorithm>

#include "game/framework/RandomDraws.h"
#include "game/party/PartyLevelDraw.h"

namespace quillop {

namespace {

bool playersAreValid(const std::vector<PartyPlayer> &players) {
  const int count = static_cast<int>(players.size());
  if (count < kPartyMinPlayers || count > kPartyMaxPlayers) return false;
  return std::all_of(players.begin(), players.end(), [](const PartyPlayer &player) {
    return !player.name.empty() && player.colour >= 0 && player.colour < kPartyColourCount && player.face >= 0 &&
           player.face < kPartyFaceCount;
  });
}

// Only the range is checked, not that places differ, because players may share one: 1, 1, 3 passes
// for three players.
bool placesAreValid(const std::vector<int> &places, size_t playerCount) {
  return places.size() == playerCount && std::all_of(places.begin(), places.end(), [&](int place) {
           return place >= 1 && place <= static_cast<int>(playerCount);
         });
}

}  // namespace

bool isPartyRoundCount(int rounds) { return rounds == 3 || rounds == 5 || rounds == 10; }

std::optional<Party> Party::start(std::vector<PartyPlayer> players, int rounds,
                                  const std::vector<std::string> &levelNames, std::uint32_t seed) {
  if (!isPartyRoundCount(rounds) || levelNames.empty()) return std::nullopt;
  PartyState state;
  state.players = std::move(players);
  state.seed = seed;
  state.levels = drawPartyLevels(levelNames, rounds, seed);
  return fromState(std::move(state));
}

std::optional<Party> Party::fromState(PartyState state) {
  // Comes first because the number of players divides the turns below.
  if (!playersAreValid(state.players)) return std::nullopt;
  const size_t playerCount = state.players.size();
  const size_t finishedRounds = state.turns.size() / playerCount;
  // With 3 players and 7 turns, 7 / 3 = 2 rounds are finished, so exactly two rows of places must
  // be there.
  if (state.turns.size() > playerCount * state.levels.size() || state.places.size() != finishedRounds) {
    return std::nullopt;
  }
  for (const auto &places : state.places) {
    if (!placesAreValid(places, playerCount)) return std::nullopt;
  }
  return Party(std::move(state));
}

int Party::currentRound() const { return static_cast<int>(state_.turns.size() / state_.players.size()); }

int Party::currentPlayer() const { return static_cast<int>(state_.turns.size() % state_.players.size()); }

// Depends on nothing but the party's seed and the round, so a party restored from its state goes
// on with the same seeds.
long Party::roundSeed(int round) const {
  // splitmix64 of the party's seed and the round: rounds far apart in the
  // stream even for neighbouring party seeds.
  std::uint64_t mixed =
      (static_cast<std::uint64_t>(state_.seed) << 32) + static_cast<std::uint64_t>(round) + 0x9E3779B97F4A7C15ULL;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  // Keeping 31 bits makes the seed non-negative and lets it fit a 32-bit long.
  return static_cast<long>((mixed ^ (mixed >> 31)) & 0x7FFFFFFF);
}

void Party::beginTurn() const { draw::seed(roundSeed(currentRound())); }

void Party::recordTurn(const PartyTurnResult &result, const std::vector<std::string> &thresholds, bool moreIsBetter) {
  if (finished()) return;
  const int round = currentRound();
  state_.turns.push_back(result);
  // The round number moves on only with the last player's result: with 3 players the third turn
  // takes it from 0 to 1, and round 0 is placed.
  if (currentRound() != round) state_.places.push_back(partyPlaces(roundResults(round), thresholds, moreIsBetter));
}

// Both ends are clamped to the turns played: with 3 players and 7 turns, round 2 gives the one
// result at index 6 and round 3 an empty list.
std::vector<PartyTurnResult> Party::roundResults(int round) const {
  const size_t playerCount = state_.players.size();
  const size_t first = std::min(state_.turns.size(), static_cast<size_t>(round) * playerCount);
  const size_t last = std::min(state_.turns.size(), first + playerCount);
  return {state_.turns.begin() + static_cast<std::ptrdiff_t>(first),
          state_.turns.begin() + static_cast<std::ptrdiff_t>(last)};
}

std::vector<int> Party::roundPoints(int round) const {
  std::vector<int> points;
  for (int place : roundPlaces(round)) points.push_back(partyPointsForPlace(place));
  return points;
}

std::vector<int> Party::totals() const {
  std::vector<int> sums(state_.players.size(), 0);
  // Counts the placed rounds, not the levels, because roundPlaces throws for a round without
  // places.
  for (int round = 0; round < static_cast<int>(state_.places.size()); ++round) {
    const auto points = roundPoints(round);
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += points[i];
  }
  return sums;
}

std::vector<int> Party::standings() const { return placesByPoints(totals()); }

// With 3 players, 7 turns and 2 placed rounds, 2 levels and 6 turns remain. The current round then
// equals the round count, so finished() holds and recordTurn ignores further results.
void Party::endNow() {
  state_.levels.resize(state_.places.size());
  state_.turns.resize(state_.places.size() * state_.players.size());
}

}  // namespace quillop
