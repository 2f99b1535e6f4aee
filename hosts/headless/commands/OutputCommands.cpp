// What a script can print or save: the node tree, the sounds started, the
// scene's class, and a screenshot.
#include "engine/audio/RecordingAudio.h"
#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/SceneQueries.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
void printSounds(ScriptSession& session, const CommandArgs&) {
  const auto& started = session.sounds().started();
  // Says so when the list is empty, so the output differs from a command that printed nothing; the
  // loop below then has nothing to go through.
  if (started.empty()) session.say("(no sounds)");
  for (const auto& file : started) session.say(file);
}

void screenshot(ScriptSession& session, const CommandArgs& args) {
  const std::string& path = args.text(0);
  const std::string suffix = ".png";
  // The length is compared first, because the subtraction on an unsigned size would wrap round for
  // a shorter name. A bare ".png" is refused too, as its 4 characters are not more than the
  // suffix's 4, while "a.png" passes. The match is case-sensitive, so "a.PNG" is refused.
  if (path.size() <= suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
    throw ScriptError("screenshot: the file name must end in .png, got \"" + path + "\"");
  }
  session.saveScreenshot(path);
}
}  // namespace

void addOutputCommands(CommandTable& table) {
  table.add("print tree", When::OnStage, [](ScriptSession& session, const CommandArgs&) {
    session.say(engine::StepDriver::dumpTree(session.runningScene()));
  });
  table.add("print sounds", When::Anytime, printSounds);
  table.add("print scene", When::OnStage, [](ScriptSession& session, const CommandArgs&) {
    // An empty name means that the scene has no layer, and is printed as such.
    const std::string name = layerClassName(session.runningScene());
    session.say(name.empty() ? "(no layer)" : name);
  });
  table.add("screenshot FILE.png", When::OnStage, screenshot);
}

}  // namespace headless
