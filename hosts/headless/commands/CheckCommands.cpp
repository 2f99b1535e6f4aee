// Checks against the sounds started, the texts on screen and the scene's layer.
#include <algorithm>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Director.h"
#include "hosts/headless/commands/EngineCommands.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/SceneQueries.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {
// Joins the items in quotes for a failure message: a.mp3 and b.mp3 become "a.mp3", "b.mp3". The
// separator is left out while the result is still empty, so an empty list gives an empty string.
std::string quotedList(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "\"" : ", \"") + item + "\"";
  return out;
}

// Passes if the file is among the recorded starts. Otherwise the failure lists what did start, or
// says that nothing did, so a misspelt name shows up in the report.
void expectSound(ScriptSession& session, const CommandArgs& args) {
  const auto& started = session.sounds().started();
  if (session.sounds().wasStarted(args.text(0))) return;
  throw ExpectFailed(started.empty() ? "no sound started" : "not started; started " + quotedList(started));
}

void expectNoSound(ScriptSession& session, const CommandArgs& args) {
  if (session.sounds().wasStarted(args.text(0))) throw ExpectFailed("it was started");
}

// Matches a whole text exactly: "Tapped" does not match a label reading "Tapped once".
bool isShown(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void expectLabel(ScriptSession& session, const CommandArgs& args) {
  const auto texts = visibleTexts(session.runningScene());
  if (isShown(texts, args.text(0))) return;
  throw ExpectFailed(texts.empty() ? "no visible label" : "not shown; visible labels " + quotedList(texts));
}

void expectNoLabel(ScriptSession& session, const CommandArgs& args) {
  if (isShown(visibleTexts(session.runningScene()), args.text(0))) throw ExpectFailed("it is shown");
}

void expectTextsFit(ScriptSession& session, const CommandArgs&) {
  const engine::Director& director = engine::Director::shared();
  // The visible area is read from the director at the moment of the check, so the texts are
  // measured against the screen shape in force then.
  const auto misfits =
      textsThatDoNotFit(session.runningScene(), {director.getVisibleOrigin(), director.getVisibleSize()});
  if (misfits.empty()) return;
  std::string all;
  // Reports all misfits in one failure, parted by semicolons, rather than stopping at the first.
  for (const auto& m : misfits) all += (all.empty() ? "" : "; ") + m;
  throw ExpectFailed(all);
}

void expectScene(ScriptSession& session, const CommandArgs& args) {
  // An empty name stands for a scene without a layer, which the failure says in words instead of
  // printing nothing after "got".
  const std::string actual = layerClassName(session.runningScene());
  if (actual != args.text(0)) throw ExpectFailed(actual.empty() ? "got a scene without a layer" : "got " + actual);
}
}  // namespace

// The sound checks read only the session's recorder, so they may run at any time; the others query
// the running scene and so are registered for the stage.
void addCheckCommands(CommandTable& table) {
  table.add("expect sound FILE", When::Anytime, expectSound);
  table.add("expect nosound FILE", When::Anytime, expectNoSound);
  table.add("expect label TEXT", When::OnStage, expectLabel);
  table.add("expect nolabel TEXT", When::OnStage, expectNoLabel);
  table.add("expect scene CLASS", When::OnStage, expectScene);
  table.add("expect textsfit", When::OnStage, expectTextsFit);
  // Forgets the starts recorded so far, so that a later check sees only the sounds that follow it.
  table.add("clear sounds", When::Anytime,
            [](ScriptSession& session, const CommandArgs&) { session.sounds().clearStarted(); });
}

}  // namespace headless
