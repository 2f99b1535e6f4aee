// The script commands that drive the game itself: launching it, saved data,
// the play state, and checks on them.
#pragma once

namespace headless {

class ScriptRunner;

// Adds the game's commands and makes the game's launch the run's first scene.
void addGameCommands(ScriptRunner& runner);

}  // namespace headless
