// The desktop program's command line: the device shape, language, folders,
// sound, a level to open at once, bots that play the mini-games, and an
// automatic run of N frames ending in a screenshot.
#pragma once

#include <string>

namespace desktop {

struct DesktopOptions {
  // The device screen's shape, width to height ("9:19.5" is 9 to 19.5).
  double aspectWidth = 9;
  double aspectHeight = 16;
  // "en", "zh", "ko" or "ja"; empty means the system locale decides.
  std::string language;
  std::string dataDir;
  std::string assetsDir;
  bool mute = false;
  // A level's name: the game opens its title card instead of the home screen.
  std::string level;
  // Each instruction card's play button is pressed and the mini-game's bot plays it.
  bool bot = false;
  // After this many frames the program saves `screenshot` (if set) and quits; 0 runs until closed.
  int frames = 0;
  std::string screenshot;
  bool help = false;
};

// False, with `error` saying why, on an unknown flag or a bad value.
bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& options, std::string& error);

const char* desktopUsage();

}  // namespace desktop
