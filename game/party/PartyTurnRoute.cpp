/*
 * Keeps one receiver for the whole program and calls it with a turn's end, as a score or an
 * instant loss.
 */
#include "game/party/PartyTurnRoute.h"

#include <utility>

#include "engine/base/NumberText.h"

namespace quillop {

namespace {

PartyTurnReceiver& receiver() {
  static PartyTurnReceiver current;
  return current;
}

bool hand(const PartyTurnResult& result) {
  if (!receiver()) return false;
  // A copy: the receiver may route elsewhere while it runs.
  const PartyTurnReceiver take = receiver();
  take(result);
  return true;
}

}  // namespace

void routeTurnsToParty(PartyTurnReceiver next) { receiver() = std::move(next); }

bool partyTurnsAreRouted() { return static_cast<bool>(receiver()); }

bool handResultToParty(const std::string& result) { return hand({engine::parseLeadingDouble(result), false}); }

// The 0 does not count: placing looks at the instant-loss flag before any score.
bool handInstantLossToParty() { return hand({0, true}); }

}  // namespace quillop
