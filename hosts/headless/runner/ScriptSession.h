// The state of one script run: a fresh director on the null renderer, the
// recording audio back end, a data folder of its own, and the line being run
// (every output line starts with its number). Commands act through it.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "hosts/headless/runner/HostHooks.h"

namespace engine {
class Display;
class RecordingAudio;
}  // namespace engine

namespace headless {

class ScriptSession {
 public:
  // An empty `dataDir` gives the run a new temporary folder, removed at the end.
  ScriptSession(std::ostream& out, HostHooks hooks, const std::string& dataDir);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  void setLine(int number) { line_ = number; }
  int line() const { return line_; }
  // Writes the text, each of its lines prefixed with the script line number.
  void say(const std::string& text);

  // Runs the launch hook once; afterwards set-up commands are refused.
  void start();
  bool hasStarted() const { return started_; }
  engine::Scene* runningScene() const;

  engine::StepDriver& driver() { return driver_; }
  engine::RecordingAudio& sounds() { return *sounds_; }

  const std::string& language() const { return language_; }
  void setLanguage(std::string language) { language_ = std::move(language); }

  // Moves the writable folder to a new, empty temporary one.
  void useFreshDataFolder();

  // Draws every step on an offscreen display from now on; the display is
  // opened again at the final screen size when the first scene starts.
  void renderEveryStep();
  // Draws the current step offscreen and writes the screen as a PNG file.
  void saveScreenshot(const std::string& pngPath);

  void enterBackground() { hooks_.enterBackground(*this); }
  void enterForeground() { hooks_.enterForeground(*this); }

 private:
  engine::Display& display(const std::string& command);

  std::ostream& out_;
  HostHooks hooks_;
  int line_ = 0;
  bool started_ = false;
  std::string language_ = "en";
  engine::RecordingAudio* sounds_ = nullptr;
  engine::NullRenderer nullRenderer_;
  std::unique_ptr<engine::Display> display_;
  engine::Size displaySize_;
  bool renderEveryStep_ = false;
  engine::StepDriver driver_;
  std::vector<std::filesystem::path> temporaryFolders_;
};

}  // namespace headless
