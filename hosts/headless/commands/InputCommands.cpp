// Fingers and tilt, in design points and g, and typing.
#include "hosts/headless/commands/EngineCommands.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/Director.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
constexpr double kLongestDrag = 3600;
// Also keeps the finger's number well inside an int, so the cast in the handler loses nothing.
constexpr long long kMostFingerId = 1000;

using FingerEvent = void (engine::StepDriver::*)(int, engine::Vec2);

// Makes the handler for down, move and up alike, since the three differ only in the driver method
// they call. The method pointer is captured by value, so the handler can outlive this call.
// Argument 0 is the finger, and the point is read from arguments 1 and 2.
CommandHandler finger(FingerEvent event) {
  return [event](ScriptSession& session, const CommandArgs& args) {
    (session.driver().*event)(static_cast<int>(args.integer(0)), args.point(1));
  };
}

void tap(ScriptSession& session, const CommandArgs& args) { session.driver().tap(args.point(0)); }

void drag(ScriptSession& session, const CommandArgs& args) {
  // Each point takes up two arguments, so the points start at 0 and 2 and the last number is
  // argument 4.
  session.driver().drag(args.point(0), args.point(2), static_cast<float>(args.number(4)));
}

void tilt(ScriptSession& session, const CommandArgs& args) {
  session.driver().tilt(args.number(0), args.number(1), args.number(2));
}

// Typed as one piece of text input, delivered at the start of the next step.
void type(ScriptSession&, const CommandArgs& args) {
  engine::Director::shared().keyboard().queue({engine::KeyPress::Text, args.text(0)});
}

void key(ScriptSession&, const CommandArgs& args) {
  // Every word but "backspace" counts as Enter here, so a new key needs its own case as well as a
  // place in the command's pattern.
  const auto press = args.text(0) == "backspace" ? engine::KeyPress::Backspace : engine::KeyPress::Enter;
  engine::Director::shared().keyboard().queue({press, ""});
}
}  // namespace

// The rules line up with the arguments by position: for "down 1 320 568" the id rule gets 1 and
// the two coordinate rules get 320 and 568. An argument added to a pattern needs its rule at the
// same place.
void addInputCommands(CommandTable& table) {
  // Far past any screen, near enough that a float keeps it exact to a point.
  const ArgumentRule coordinate = number(-1e6, 1e6);
  const ArgumentRule id = wholeNumber(0, kMostFingerId);
  // Tilt can point either way along an axis, so the range takes in negative values.
  const ArgumentRule g = number(-1000, 1000);
  table.add("tap X Y", When::OnStage, tap, {coordinate, coordinate});
  table.add("down ID X Y", When::OnStage, finger(&engine::StepDriver::down), {id, coordinate, coordinate});
  table.add("move ID X Y", When::OnStage, finger(&engine::StepDriver::move), {id, coordinate, coordinate});
  table.add("up ID X Y", When::OnStage, finger(&engine::StepDriver::up), {id, coordinate, coordinate});
  table.add("drag X1 Y1 X2 Y2 S", When::OnStage, drag,
            {coordinate, coordinate, coordinate, coordinate, number(0, kLongestDrag)});
  table.add("tilt X Y Z", When::OnStage, tilt, {g, g, g});
  table.add("type TEXT", When::OnStage, type);
  table.add("key backspace|enter", When::OnStage, key);
}

}  // namespace headless
