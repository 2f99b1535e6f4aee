/*
 * Hands the share to the Java side when there is a Java VM; otherwise finds the desktop's pictures
 * folder and copies the image into it. A failed copy comes back as an empty path, which showShare
 * passes over because copyShareImage has already logged the reason.
 */
#include "game/bridges/ShareSDKHelp.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/base/Log.h"
#include "engine/jni/JavaVm.h"
#include "game/bridges/HostBridges.h"

namespace quillop {
namespace fs = std::filesystem;

void ShareSDKHelp::showShare(const std::string& text, const std::string& imagePath) {
  if (engine::jni::getJavaVM()) {
    shareBridge().callStatic("showShare", "(Ljava/lang/String;Ljava/lang/String;)V", {text, imagePath});
    return;
  }
  const std::string saved = copyShareImage(imagePath, desktopPicturesFolder());
  if (!saved.empty()) engine::log("shared picture saved to %s", saved.c_str());
}

std::string desktopPicturesFolder() {
  const char* homeEnv = std::getenv("HOME");
  const std::string home = homeEnv ? homeEnv : ".";
  const char* configEnv = std::getenv("XDG_CONFIG_HOME");
  const std::string config = configEnv && *configEnv ? configEnv : home + "/.config";
  std::ifstream dirs(config + "/user-dirs.dirs");
  const std::regex line(R"re(^\s*XDG_PICTURES_DIR\s*=\s*"(.*)"\s*$)re");
  for (std::string text; std::getline(dirs, text);) {
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    std::string path = m[1];
    // With HOME=/home/u, "$HOME/Pics" becomes "/home/u/Pics"; substr(5) drops the five characters
    // of "$HOME".
    if (path.rfind("$HOME", 0) == 0) path = home + path.substr(5);
    // A relative path is passed over and the search goes on with the next line.
    if (!path.empty() && path.front() == '/') return path;
  }
  return home + "/Pictures";
}

std::string copyShareImage(const std::string& imagePath, const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  // The stamp counts whole seconds, so another share within the same second gets the same name and
  // replaces the first.
  const fs::path target = fs::path(folder) / (std::string("quillop-share-") + stamp + ".jpg");
  fs::copy_file(imagePath, target, fs::copy_options::overwrite_existing, error);
  if (error) {
    engine::log("could not save the shared picture to %s: %s", target.c_str(), error.message().c_str());
    return {};
  }
  return target.string();
}

}  // namespace quillop
