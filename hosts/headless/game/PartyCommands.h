// The script commands for a party: start one, let bots play for players,
// play on through its screens, and check the standings.
#pragma once

namespace headless {

class CommandTable;

void addPartyCommands(CommandTable& table);

}  // namespace headless
