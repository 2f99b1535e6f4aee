// A surface the game is drawn on: a desktop window or an invisible offscreen
// one. The device screen is a rectangle of pixels inside the surface.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Renderer;

class Display {
 public:
  virtual ~Display() = default;

  // A resizable window of the given size in pixels; null (and a log line)
  // when no video is available.
  static std::unique_ptr<Display> openWindow(const std::string& title, int width, int height);
  // An invisible surface of the given size, for screenshots and pixel reads.
  static std::unique_ptr<Display> openOffscreen(int width, int height);

  virtual Renderer& renderer() = 0;
  // The drawable size in pixels (larger than a window's size on high-DPI screens).
  virtual void surfaceSize(int& width, int& height) const = 0;
  virtual void setFullscreen(bool fullscreen) = 0;
  // Where the device screen sits in the surface, in surface pixels.
  virtual void setScreenRect(int x, int y, int width, int height) = 0;
  virtual void present() = 0;
  // Writes the device screen, as drawn since the last present: a JPEG file
  // for a name ending in ".jpg" or ".jpeg", a PNG file otherwise.
  virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
