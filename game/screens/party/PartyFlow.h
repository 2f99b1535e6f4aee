// The party being played and the way through its screens: a round's title
// and instruction cards, then a pass card and a turn for each player, the
// round's tally, the standings, and after the last round the podium. The
// party is saved after every turn, so it can be resumed from the home screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/party/Party.h"
#include "game/party/PartyPlacing.h"

namespace quillop {

class PartyFlow {
 public:
  static PartyFlow& shared();

  // Starts a new party, remembers its players for the next setup and opens
  // the first round. False, with nothing changed, when the party is not one
  // the rules allow.
  bool start(std::vector<PartyPlayer> players, int rounds, std::uint32_t seed);
  // Picks up the saved party where it was left: the title card of a round
  // not begun, the pass card of the player whose turn it is, or the final
  // standings of a party whose last turn was played.
  bool resume();
  bool canResume() const;
  // Same players and number of rounds, new mini-games.
  void playAgain(std::uint32_t seed);
  // The home screen puts the party away: no turn is routed any more, and the
  // saved party waits to be resumed.
  void putAway();

  bool active() const { return party_.has_value(); }
  const Party& party() const { return *party_; }

  // The screens' ways on.
  void openRound();
  void showPassCard();
  void playTurn();
  void afterTally();
  void afterStandings();
  // Pause's "end party": the finished rounds are all there is.
  void endNow();

  // Bots (for scripts): the turns of `player` are played by a bot of that
  // skill (0 to 1); nothing for a person.
  void setBotSkill(int player, std::optional<double> skill);
  std::optional<double> botSkill(int player) const;

 private:
  void turnEnded(const PartyTurnResult& result);
  void activate(Party party);
  void makeRoundLevelCurrent();

  std::optional<Party> party_;
  // Ending early drops rounds; playing again plays them all.
  int plannedRounds_ = 0;
  std::vector<std::optional<double>> botSkills_;
};

}  // namespace quillop
