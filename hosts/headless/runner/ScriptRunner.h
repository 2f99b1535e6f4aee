// Runs a script in the headless format line by line on a fresh session and
// returns the exit status: 0 when every line ran and every check held, 1 at
// the first failed check, 2 for a script error. Every line is checked against
// the command table before anything runs. Messages go to `out`, each line
// starting with the script line number.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/HostHooks.h"

namespace headless {

struct RunOptions {
  // The writable folder to use; empty for a new temporary one per run.
  std::string dataDir;
};

class ScriptRunner {
 public:
  // A runner that knows the engine's commands; more can be added to commands().
  ScriptRunner();

  CommandTable& commands() { return commands_; }
  HostHooks& hooks() { return hooks_; }

  int run(std::istream& script, std::ostream& out, const RunOptions& options = {}) const;

 private:
  CommandTable commands_;
  HostHooks hooks_;
};

}  // namespace headless
