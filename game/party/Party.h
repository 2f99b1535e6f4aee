// A party on one phone: its players, its rounds (one mini-game each, played
// by every player in turn) and the places and points each finished round
// gave. Plain state: the screens drive it, PartySaving keeps it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/party/PartyPlacing.h"
#include "game/party/PartyPlayer.h"

namespace quillop {

struct PartyState {
  std::vector<PartyPlayer> players;
  std::uint32_t seed = 0;
  // One mini-game name per round.
  std::vector<std::string> levels;
  // Every result so far in play order: round by round, player by player.
  std::vector<PartyTurnResult> turns;
  // The places of every finished round, in the players' order.
  std::vector<std::vector<int>> places;

  bool operator==(const PartyState &) const = default;
};

// Whether a round count is one a party offers: 3, 5 or 10.
bool isPartyRoundCount(int rounds);

class Party {
 public:
  // A new party over `levelNames`, or nothing when the players or the round
  // count are not ones a party allows.
  static std::optional<Party> start(std::vector<PartyPlayer> players, int rounds,
                                    const std::vector<std::string> &levelNames, std::uint32_t seed);
  // A party from saved state, or nothing when the state does not hold together.
  static std::optional<Party> fromState(PartyState state);

  const PartyState &state() const { return state_; }
  const std::vector<PartyPlayer> &players() const { return state_.players; }
  int roundCount() const { return static_cast<int>(state_.levels.size()); }
  // 0-based; equal to roundCount() once the party is over.
  int currentRound() const;
  int currentPlayer() const;
  bool finished() const { return currentRound() >= roundCount(); }
  const std::string &levelOfRound(int round) const { return state_.levels.at(round); }
  // The seed every turn of the round starts the game's stream from.
  long roundSeed(int round) const;
  // Restarts the game's stream for the current turn.
  void beginTurn() const;
  // The current player's result. The round's last one places the round by
  // the mini-game's thresholds (best first) and direction.
  void recordTurn(const PartyTurnResult &result, const std::vector<std::string> &thresholds, bool moreIsBetter);
  // The results of one round so far, in the players' order.
  std::vector<PartyTurnResult> roundResults(int round) const;
  const std::vector<int> &roundPlaces(int round) const { return state_.places.at(round); }
  std::vector<int> roundPoints(int round) const;
  // Points summed over the finished rounds.
  std::vector<int> totals() const;
  // Places by total points; equal totals share a place.
  std::vector<int> standings() const;
  // Ends the party after its finished rounds, dropping a round under way.
  void endNow();

 private:
  explicit Party(PartyState state) : state_(std::move(state)) {}

  PartyState state_;
};

}  // namespace quillop
