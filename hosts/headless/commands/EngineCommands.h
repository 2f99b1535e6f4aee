// The script commands that need no game, one family per file. A new command
// is one `add` line in its family; a new family is one call in
// addEngineCommands (or, for the game's commands, in the game's own library).
#pragma once

namespace headless {

class CommandTable;

void addSetupCommands(CommandTable& table);
void addTimeCommands(CommandTable& table);
void addInputCommands(CommandTable& table);
void addCheckCommands(CommandTable& table);
void addOutputCommands(CommandTable& table);

inline void addEngineCommands(CommandTable& table) {
  addSetupCommands(table);
  addTimeCommands(table);
  addInputCommands(table);
  addCheckCommands(table);
  addOutputCommands(table);
}

}  // namespace headless
