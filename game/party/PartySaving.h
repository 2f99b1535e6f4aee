// A party's saved data, under its own two keys only: the last party's players
// (offered again at setup) and the party under way, written after every turn
// so a party outlives the app between turns. Both are plain text lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/party/Party.h"

namespace quillop {

std::string partyText(const PartyState &state);
// Nothing when the text is not a whole, consistent party.
std::optional<Party> partyFromText(const std::string &text);

std::string partyPlayersText(const std::vector<PartyPlayer> &players);
// Empty when the text holds no valid player list.
std::vector<PartyPlayer> partyPlayersFromText(const std::string &text);

void saveParty(const Party &party);
std::optional<Party> savedParty();
// After the podium or when the party is left: nothing to resume.
void forgetSavedParty();

void saveLastPartyPlayers(const std::vector<PartyPlayer> &players);
std::vector<PartyPlayer> lastPartyPlayers();

}  // namespace quillop
