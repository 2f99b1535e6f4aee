// Fingers and tilt, in design points and g.
#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
constexpr double kLongestDrag = 3600;

using FingerEvent = void (engine::StepDriver::*)(int, engine::Vec2);

CommandHandler finger(FingerEvent event) {
  return [event](ScriptSession& session, const CommandArgs& args) {
    const long long id = args.integer(0);
    if (id < 0 || id > 1000) throw ScriptError(args.command() + ": finger ids run from 0 to 1000");
    (session.driver().*event)(static_cast<int>(id), args.point(1));
  };
}

void tap(ScriptSession& session, const CommandArgs& args) { session.driver().tap(args.point(0)); }

void drag(ScriptSession& session, const CommandArgs& args) {
  const double seconds = args.amount(4);
  if (seconds > kLongestDrag) throw ScriptError("drag: a drag lasts at most an hour");
  session.driver().drag(args.point(0), args.point(2), static_cast<float>(seconds));
}

void tilt(ScriptSession& session, const CommandArgs& args) {
  session.driver().tilt(args.number(0), args.number(1), args.number(2));
}
}  // namespace

void addInputCommands(CommandTable& table) {
  table.add("tap X Y", When::OnStage, tap);
  table.add("down ID X Y", When::OnStage, finger(&engine::StepDriver::down));
  table.add("move ID X Y", When::OnStage, finger(&engine::StepDriver::move));
  table.add("up ID X Y", When::OnStage, finger(&engine::StepDriver::up));
  table.add("drag X1 Y1 X2 Y2 S", When::OnStage, drag);
  table.add("tilt X Y Z", When::OnStage, tilt);
}

}  // namespace headless
