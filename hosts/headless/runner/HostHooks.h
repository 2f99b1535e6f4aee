// Where the application plugs into a script run: how the first scene starts
// and what going to the background and coming back does. The defaults stop
// the frame loop and pause sound, as a phone does; the game's application
// object replaces them with its own.
#pragma once

#include <functional>

namespace headless {

class ScriptSession;

using SessionHook = std::function<void(ScriptSession&)>;

void stopStageAndSound(ScriptSession&);
void resumeStageAndSound(ScriptSession&);

struct HostHooks {
  // Starts the first scene; when it starts none, an empty scene runs.
  SessionHook launch;
  SessionHook enterBackground = stopStageAndSound;
  SessionHook enterForeground = resumeStageAndSound;
};

}  // namespace headless
