// The screen shape, the language, the random seed, the saved store and
// whether every step is drawn.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/scene/Director.h"
#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
// The fixed height for "aspect"; only the width follows from the shape.
constexpr double kAspectHeight = 1136;
// Large enough for any real screen, small enough for an offscreen surface.
constexpr double kMaxScreenSide = 16384;

// Both "size" and "aspect" end here, so the limits hold however the screen was given. The
// command's name is passed in only for the error text.
void setScreen(const std::string& command, double width, double height) {
  if (width < 1 || height < 1 || width > kMaxScreenSide || height > kMaxScreenSide) {
    throw ScriptError(command + ": the screen must be 1 to 16384 pixels each way");
  }
  engine::Director::shared().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

void size(ScriptSession&, const CommandArgs& args) {
  setScreen(args.command(), static_cast<double>(args.integer(0)), static_cast<double>(args.integer(1)));
}

// The screen width for a "W:H" shape at the standard height.
double aspectWidth(const CommandArgs& args) {
  // Splits at the first colon and wraps the two halves in arguments of their own, so that they are
  // read as numbers in the same way as a command's arguments, under the same command name. "9:16"
  // gives 9 and 16.
  const std::string& shape = args.text(0);
  const size_t colon = shape.find(':');
  if (colon == std::string::npos) throw ScriptError("aspect: expected W:H, got \"" + shape + "\"");
  const CommandArgs sides(args.command(), {shape.substr(0, colon), shape.substr(colon + 1)});
  const double w = sides.number(0);
  const double h = sides.number(1);
  // Comes before the division, which a zero height would spoil.
  if (w <= 0 || h <= 0) throw ScriptError("aspect: both sides must be positive, got \"" + shape + "\"");
  // For 9:16 this is 1136 * 9 / 16 = 639. A shape of 1:5000 gives about 0.23, which rounds to 0
  // and is refused below; 100:1 gives 113600 and is refused as too wide.
  const double width = std::round(kAspectHeight * w / h);
  if (width < 1 || width > kMaxScreenSide) throw ScriptError("aspect: the screen must be 1 to 16384 pixels each way");
  return width;
}

void aspect(ScriptSession&, const CommandArgs& args) { setScreen(args.command(), aspectWidth(args), kAspectHeight); }

// Seeds the C library's drand48 family, whose state is shared by the whole process: the same seed
// brings the same sequence again.
void seed(ScriptSession&, const CommandArgs& args) { srand48(static_cast<long>(args.integer(0))); }
}  // namespace

void addSetupCommands(CommandTable& table) {
  const ArgumentRule side = wholeNumber(1, static_cast<long long>(kMaxScreenSide));
  table.add("size W H", When::BeforeStart, size, {side, side});
  // The rule works out the width only for the errors it can throw and drops the result; the
  // handler works it out again when the command runs.
  table.add("aspect W:H", When::BeforeStart, aspect, {[](const CommandArgs& args, size_t) { aspectWidth(args); }});
  table.add("lang en|zh|ko|ja", When::BeforeStart,
            [](ScriptSession& session, const CommandArgs& args) { session.setLanguage(args.text(0)); });
  // The range is that of a long, so the cast in the handler keeps the value.
  table.add("seed N", When::Anytime, seed, {wholeNumber(LONG_MIN, LONG_MAX)});
  table.add("store fresh", When::BeforeStart,
            [](ScriptSession& session, const CommandArgs&) { session.useFreshDataFolder(); });
  table.add("render on", When::Anytime, [](ScriptSession& session, const CommandArgs&) { session.renderEveryStep(); });
}

}  // namespace headless
