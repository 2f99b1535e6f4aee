/*
 * Turns names from game data into full paths by joining them to known folders, after a shared
 * check has rejected absolute names and parent components. Reading by name resolves the name
 * first, then passes the path to the reader for resolved paths. Non-empty root folders are stored
 * with a trailing slash, so paths are built by plain concatenation. A lookup that finds nothing
 * yields an empty string, which the callers here treat as failure.
 */
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

#ifndef QUILLOP_DEFAULT_ASSET_ROOT
#define QUILLOP_DEFAULT_ASSET_ROOT "build/assets/"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
// An empty string stays empty, since a lone slash would turn a relative path into one from the
// file system root.
std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

// Compares whole components, so "a/../b" is caught at its second component while "a..b" passes.
// Without a further slash, find gives npos, which min cuts to the name's size; start then passes
// the end and the loop stops.
bool hasParentComponent(const std::string& name) {
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}
}  // namespace

FileUtils& FileUtils::shared() {
  static FileUtils files;
  return files;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
  const char* env = std::getenv("QUILLOP_ASSETS");
  assetRoot_ = withSlash(env && *env ? env : QUILLOP_DEFAULT_ASSET_ROOT);
  // With no search paths, lookups go straight to the asset root; an empty writable path makes
  // getWritablePath work it out from the environment on each call.
  searchPaths_.clear();
  writablePath_.clear();
}

void FileUtils::setAssetRoot(std::string root) { assetRoot_ = withSlash(std::move(root)); }

bool FileUtils::isSafeRelativeName(const std::string& name) {
  if (!name.empty() && name.front() == '/') {
    log("file name \"%s\" refused: absolute paths are not allowed", name.c_str());
    return false;
  }
  if (hasParentComponent(name)) {
    log("file name \"%s\" refused: \"..\" is not allowed", name.c_str());
    return false;
  }
  return true;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_.clear();
  for (auto& p : paths) {
    if (isSafeRelativeName(p)) searchPaths_.push_back(std::move(p));
  }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty() || !isSafeRelativeName(name)) return {};
  // With an error code passed in, a missing folder or denied access counts as "not a file" and the
  // search goes on instead of throwing.
  std::error_code ec;
  for (const auto& dir : searchPaths_) {
    const std::string candidate = assetRoot_ + withSlash(dir) + name;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  const std::string candidate = assetRoot_ + name;
  return fs::is_regular_file(candidate, ec) ? candidate : std::string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::vector<std::string> FileUtils::assetNamesStartingWith(const std::string& prefix) const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(assetRoot_, ec)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.is_regular_file(ec)) names.push_back(std::move(name));
  }
  // Directory iteration has no defined order, so sorting keeps the result the same across
  // machines.
  std::sort(names.begin(), names.end());
  return names;
}

// Uses no member state, so the decode thread can call it without touching the search paths. When
// the file cannot be opened, out keeps its old contents.
bool FileUtils::readFileAtPath(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // All at once by its size: a byte at a time costs milliseconds for a
  // sheet's property list.
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  out.resize(ec ? 0 : static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  // Whatever the size left out, if the file has none or grew meanwhile.
  for (char c; in.get(c);) out.push_back(static_cast<uint8_t>(c));
  // Reaching the end of the file sets the eof and fail bits, so only the bad bit counts as a read
  // error.
  return !in.bad();
}

bool FileUtils::readFileBytes(const std::string& name, std::vector<uint8_t>& out) const {
  const std::string path = fullPathForFilename(name);
  return !path.empty() && readFileAtPath(path, out);
}

std::string FileUtils::readFile(const std::string& name) const {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(name, bytes)) return {};
  return {bytes.begin(), bytes.end()};
}

std::string FileUtils::getWritablePath() const {
  std::string path = writablePath_;
  if (path.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    path = xdg && *xdg ? std::string(xdg) + "/quillop/" : std::string(home ? home : ".") + "/.local/share/quillop/";
  }
  std::error_code ec;
  fs::create_directories(path, ec);
  // A failure is only logged: the caller still gets the path, and finds out when it tries to write
  // there.
  if (ec) log("writable folder \"%s\" could not be created: %s", path.c_str(), ec.message().c_str());
  return withSlash(path);
}

void FileUtils::setWritablePath(std::string path) { writablePath_ = withSlash(std::move(path)); }

std::string FileUtils::writablePathFor(const std::string& name) const {
  if (name.empty() || !isSafeRelativeName(name)) return {};
  return getWritablePath() + name;
}

}  // namespace engine
