/*
 * Runs a script in two passes. The first reads, splits and checks the lines into a plan, so a
 * mistake on the last line stops the run before a session exists. The second opens a session and
 * runs the planned lines in order, starting the first scene when a command needs one, and ends at
 * the first failure with its exit status. Matches in the plan point into the runner's command
 * table, which must keep those commands during the run.
 */
#include "hosts/headless/runner/ScriptRunner.h"

#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptLine.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
struct PlannedLine {
  ScriptLine line;
  CommandTable::Match match;
};

void runLine(ScriptSession& session, const PlannedLine& planned) {
  const Command& command = *planned.match.command;
  if (command.when == When::BeforeStart && session.hasStarted()) {
    throw ScriptError(command.name + ": only allowed before the first scene starts");
  }
  if (command.when == When::OnStage && !session.hasStarted()) session.start();
  command.run(session, CommandArgs(command.name, planned.match.args));
}
}  // namespace

ScriptRunner::ScriptRunner() { addEngineCommands(commands_); }

int ScriptRunner::run(std::istream& script, std::ostream& out, const RunOptions& options) const {
  std::vector<PlannedLine> plan;
  int number = 0;
  size_t total = 0;
  try {
    // The number goes up before the read, so a line that is too long is reported under its own
    // number.
    for (std::string text; ++number, readScriptLine(script, text);) {
      total += text.size() + 1;
      if (total > kLongestScript) throw ScriptError("a script may hold at most 16 MiB");
      // Editors on some systems start a UTF-8 file with a byte-order mark.
      constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
      // Left in place, the mark would stick to the first word and make its command unknown.
      if (number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
      ScriptLine line = splitLine(number, text);
      if (line.words.empty()) continue;
      CommandTable::Match match = commands_.find(line.words);
      match.command->checkArguments(match.args);
      plan.push_back({std::move(line), std::move(match)});
    }
    if (script.bad()) throw ScriptError("the script cannot be read");
  } catch (const ScriptError& error) {
    out << number << ": " << cutForMessage(error.what()) << '\n';
    return kScriptError;
  }

  std::optional<ScriptSession> session;
  try {
    session.emplace(out, hooks_, options.dataDir);
  } catch (const std::exception& error) {
    // No script line is being run yet, hence the number 0.
    out << "0: " << error.what() << '\n';
    return kScriptError;
  }
  for (const PlannedLine& planned : plan) {
    session->setLine(planned.line.number);
    try {
      runLine(*session, planned);
    } catch (const ExpectFailed& failure) {
      // ExpectFailed is a std::exception too, so its handler comes first; otherwise a failed check
      // would end with status 2.
      session->say(cutForMessage(planned.line.text + ": " + failure.what()));
      return kExpectFailed;
    } catch (const std::exception& error) {
      session->say(cutForMessage(error.what()));
      return kScriptError;
    } catch (...) {
      // Returning, not unwinding past main, so the session removes its data folder.
      session->say("stopped by an unknown error");
      return kScriptError;
    }
  }
  return kPassed;
}

}  // namespace headless
