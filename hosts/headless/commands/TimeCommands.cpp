// Advancing the fixed clock, and the application leaving and coming back.
#include <cmath>
#include <limits>

#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
// A day of game time; a bigger count is a typo, not a test.
constexpr long long kMaxSteps = 60LL * 60 * 60 * 24;

int stepCount(const std::string& command, double steps) {
  if (steps < 0 || steps > static_cast<double>(kMaxSteps)) {
    throw ScriptError(command + ": between 0 and a day of steps, please");
  }
  return static_cast<int>(steps);
}

void step(ScriptSession& session, const CommandArgs& args) {
  session.driver().step(stepCount(args.command(), static_cast<double>(args.integer(0))));
}

void wait(ScriptSession& session, const CommandArgs& args) {
  session.driver().step(stepCount(args.command(), std::round(args.amount(0) * 60)));
}
}  // namespace

void addTimeCommands(CommandTable& table) {
  table.add("step N", When::OnStage, step);
  table.add("wait S", When::OnStage, wait);
  table.add("background", When::OnStage, [](ScriptSession& session, const CommandArgs&) { session.enterBackground(); });
  table.add("foreground", When::OnStage, [](ScriptSession& session, const CommandArgs&) { session.enterForeground(); });
}

}  // namespace headless
