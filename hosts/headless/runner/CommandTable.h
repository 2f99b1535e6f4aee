// The commands a script may use, each declared once by its usage line:
// leading lower-case words name it ("expect label"), the rest are its
// arguments ("TEXT"; "[ARG]" is optional; "en|zh" must be one of the
// choices). Any library can add its own commands to a table.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/runner/CommandArgs.h"

namespace headless {

class ScriptSession;

enum class When {
  // Any time, with or without a running scene.
  Anytime,
  // Only before the first scene starts (the screen shape, the language).
  BeforeStart,
  // Needs a running scene; starts the default one when none runs yet.
  OnStage,
};

using CommandHandler = std::function<void(ScriptSession&, const CommandArgs&)>;

// What one argument must be, checked with the whole script before any line
// runs; throws ScriptError naming the command when the word does not fit.
using ArgumentRule = std::function<void(const CommandArgs& args, size_t index)>;
// A whole number from `least` to `most`.
ArgumentRule wholeNumber(long long least, long long most);
// A number (decimals allowed) from `least` to `most`.
ArgumentRule number(double least, double most);

struct Command {
  std::string name;
  std::string usage;
  When when = When::Anytime;
  CommandHandler run;
  std::vector<std::string> parameters;
  size_t requiredCount = 0;
  // By parameter position; an empty rule accepts any word.
  std::vector<ArgumentRule> rules;

  // Throws ScriptError when the words do not fit the usage line and the rules.
  void checkArguments(const std::vector<std::string>& args) const;
};

class CommandTable {
 public:
  // Adds a command; throws std::logic_error for a name already taken.
  void add(const std::string& usage, When when, CommandHandler run, std::vector<ArgumentRule> rules = {});

  struct Match {
    const Command* command;
    std::vector<std::string> args;
  };
  // The command named by the leading words (the longest name wins), with the
  // remaining words; throws ScriptError for an unknown command.
  Match find(const std::vector<std::string>& words) const;

  // Every usage line, sorted by name.
  std::vector<std::string> usages() const;

 private:
  std::map<std::string, Command> commands_;
};

}  // namespace headless
