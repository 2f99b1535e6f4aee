#include "engine/io/FileUtils.h"

#include <filesystem>

namespace engine {
namespace {
std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}
}  // namespace

FileUtils& FileUtils::shared() {
  static FileUtils files;
  return files;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
  const char* env = std::getenv("QUILLOP_ASSETS");
  assetRoot_ = withSlash(env && *env ? env : "build/assets");
  searchPaths_.clear();
  writablePath_.clear();
}

void FileUtils::setAssetRoot(std::string root) { assetRoot_ = withSlash(std::move(root)); }

void FileUtils::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  namespace fs = std::filesystem;
  if (name.empty()) return {};
  for (const auto& dir : searchPaths_) {
    const std::string candidate = assetRoot_ + withSlash(dir) + name;
    if (fs::is_regular_file(candidate)) return candidate;
  }
  const std::string candidate = assetRoot_ + name;
  return fs::is_regular_file(candidate) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_;
  if (path.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    path = xdg && *xdg ? std::string(xdg) + "/quillop/" : std::string(home ? home : ".") + "/.local/share/quillop/";
  }
  std::filesystem::create_directories(path);
  return withSlash(path);
}

void FileUtils::setWritablePath(std::string path) { writablePath_ = withSlash(std::move(path)); }

}  // namespace engine
