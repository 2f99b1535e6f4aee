// Advancing the fixed clock, and the application leaving and coming back.
#include <cmath>

#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
// A day of game time; a bigger count is a typo, not a test.
constexpr long long kMaxSteps = 60LL * 60 * 60 * 24;

// Counts are checked against the day before the script runs.
void step(ScriptSession& session, const CommandArgs& args) { session.driver().step(static_cast<int>(args.integer(0))); }

void wait(ScriptSession& session, const CommandArgs& args) {
  session.driver().step(static_cast<int>(std::round(args.number(0) * 60)));
}
}  // namespace

void addTimeCommands(CommandTable& table) {
  table.add("step N", When::OnStage, step, {wholeNumber(0, kMaxSteps)});
  table.add("wait S", When::OnStage, wait, {number(0, static_cast<double>(kMaxSteps) / 60)});
  table.add("background", When::OnStage, [](ScriptSession& session, const CommandArgs&) { session.enterBackground(); });
  table.add("foreground", When::OnStage, [](ScriptSession& session, const CommandArgs&) { session.enterForeground(); });
}

}  // namespace headless
