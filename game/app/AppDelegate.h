// The game's application object: the launch configuration, and sound and
// the frame loop paused in the background.
#pragma once

#include "engine/scene/Application.h"

namespace quillop {

class AppDelegate : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The host's surface was created with this size in pixels: the first time it
// makes the application and launches it; later (the surface was recreated)
// it reloads textures and posts "event_come_to_foreground", nothing else.
void nativeRendererInit(int width, int height);

}  // namespace quillop
