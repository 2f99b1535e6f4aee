// Until a video back end is linked in, no display can be opened.
#include "engine/base/Log.h"
#include "engine/render/Display.h"

namespace engine {

std::unique_ptr<Display> Display::openWindow(const std::string&, int, int) {
  log("no video back end: cannot open a window");
  return nullptr;
}

std::unique_ptr<Display> Display::openOffscreen(int, int) {
  log("no video back end: cannot open an offscreen display");
  return nullptr;
}

}  // namespace engine
