/*
 * Sets up the shared engine objects for one script run and resets them afterwards. The constructor
 * gives the director the null renderer, installs recording audio and picks the data folder;
 * start() then launches the first scene. Drawing after each step is off until renderEveryStep()
 * attaches an offscreen display, while saveScreenshot() can borrow one for a single frame. The
 * director, audio and file state is shared by the process, so two sessions must not overlap.
 */
#include "hosts/headless/runner/ScriptSession.h"

#include <sstream>

#include "engine/audio/RecordingAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/TemporaryFolders.h"

namespace headless {
ScriptSession::ScriptSession(std::ostream& out, HostHooks hooks, const std::string& dataDir)
    : out_(out), hooks_(std::move(hooks)) {
  engine::Director::shared().reset();
  engine::Director::shared().setRenderer(&nullRenderer_);
  // Drawing on the null renderer would only walk the tree to show nothing.
  engine::Director::shared().setDrawsAfterEachStep(false);
  auto recording = std::make_unique<engine::RecordingAudio>();
  // Audio takes over the object on the next line; this pointer stays for sounds() until the
  // destructor replaces the back end.
  sounds_ = recording.get();
  engine::Audio::install(std::move(recording));
  if (dataDir.empty()) {
    useFreshDataFolder();
  } else {
    engine::FileUtils::shared().setWritablePath(dataDir);
    // Made now, so a folder that cannot exist stops the run before it starts.
    if (!std::filesystem::is_directory(engine::FileUtils::shared().getWritablePath())) {
      throw ScriptError("cannot use the data folder \"" + dataDir + "\"");
    }
    engine::SettingsStore::useFolder();
  }
}

ScriptSession::~ScriptSession() {
  // The director may still hold the display's renderer, so it is reset before the display goes.
  engine::Director::shared().reset();
  display_.reset();
  engine::Audio::install(nullptr);
  engine::FileUtils::shared().setWritablePath("");
  engine::SettingsStore::useFolder();
  for (const auto& folder : temporaryFolders_) removeTemporaryFolder(folder);
}

void ScriptSession::say(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) out_ << line_ << ": " << line << '\n';
  // getline() yields no line for empty text, so the number is written here.
  if (text.empty()) out_ << line_ << ":\n";
}

void ScriptSession::start() {
  // Set before the hook, so hasStarted() is already true while the hook runs.
  started_ = true;
  // The screen is settled now; draw on a display of its final size.
  if (renderEveryStep_) renderEveryStep();
  if (hooks_.launch) hooks_.launch(*this);
  if (!runningScene()) engine::Director::shared().runWithScene(engine::Scene::create());
}

engine::Scene* ScriptSession::runningScene() const { return engine::Director::shared().getRunningScene(); }

void ScriptSession::useFreshDataFolder() {
  temporaryFolders_.push_back(makeTemporaryFolder());
  engine::FileUtils::shared().setWritablePath(temporaryFolders_.back().string());
  engine::SettingsStore::useFolder();
}

engine::Display& ScriptSession::display(const std::string& command) {
  const engine::Size frame = engine::Director::shared().getFrameSize();
  // A changed frame size replaces the display and its renderer with it, so callers must hand the
  // director the renderer of the display returned here.
  if (!display_ || displaySize_ != frame) {
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    display_ = engine::Display::openOffscreen(width, height);
    if (!display_) throw ScriptError(command + ": no offscreen display could be opened");
    display_->setScreenRect(0, 0, width, height);
    displaySize_ = frame;
  }
  return *display_;
}

void ScriptSession::renderEveryStep() {
  engine::Director::shared().setRenderer(&display("render on").renderer());
  engine::Director::shared().setDrawsAfterEachStep(true);
  renderEveryStep_ = true;
}

void ScriptSession::saveScreenshot(const std::string& pngPath) {
  engine::Display& target = display("screenshot");
  auto& director = engine::Director::shared();
  director.setRenderer(&target.renderer());
  director.drawScene();
  // The result is kept until the null renderer is back, so a failed write does not leave the
  // director on a borrowed display.
  const bool saved = target.saveScreenshot(pngPath);
  if (!renderEveryStep_) director.setRenderer(&nullRenderer_);
  if (!saved) throw ScriptError("screenshot: cannot write \"" + pngPath + "\"");
}

}  // namespace headless
