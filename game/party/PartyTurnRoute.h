// Where a mini-game's end goes while a party turn is played: to the party's
// receiver instead of the stage tally or the instant-out screens. Stage and
// arcade play never set a receiver, so their ends are untouched.
#pragma once

#include <functional>
#include <string>

#include "game/party/PartyPlacing.h"

namespace quillop {

using PartyTurnReceiver = std::function<void(const PartyTurnResult&)>;

// The receiver of every turn's end from now on; an empty one stops routing.
void routeTurnsToParty(PartyTurnReceiver receiver);
bool partyTurnsAreRouted();
// A round's result text (its leading number is the score) or an instant
// loss, handed to the receiver. False, and nothing done, without one.
bool handResultToParty(const std::string& result);
bool handInstantLossToParty();

}  // namespace quillop
