// Where files are found. Names resolve against the search-path list (entries
// relative to the asset root, tried in order) and then the asset root itself,
// looked up afresh every time so a changed list never leaves a stale answer.
// The writable folder holds the settings store and saved images. Names from
// game data never leave these folders: ".." components and absolute paths are
// refused with a log line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& shared();

  // The folder the baked assets live in, ending in "/". Defaults to
  // $QUILLOP_ASSETS, else the build's baked folder.
  const std::string& getAssetRoot() const { return assetRoot_; }
  void setAssetRoot(std::string root);

  std::vector<std::string> getSearchPaths() const { return searchPaths_; }
  // Entries are folders relative to the asset root; refused entries are dropped.
  void setSearchPaths(std::vector<std::string> paths);

  // Full path of an existing file, or "" when it is missing or the name is refused.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;
  // Names of the files directly in the asset root that start with `prefix`, sorted.
  std::vector<std::string> assetNamesStartingWith(const std::string& prefix) const;

  // The whole file found for a name; false (or "") when missing or unreadable.
  bool readFileBytes(const std::string& name, std::vector<uint8_t>& out) const;
  std::string readFile(const std::string& name) const;
  // Reads a file by a path already resolved.
  static bool readFileAtPath(const std::string& path, std::vector<uint8_t>& out);

  // The writable folder, ending in "/": $XDG_DATA_HOME/quillop/, else
  // ~/.local/share/quillop/, unless set. Created on first use.
  std::string getWritablePath() const;
  void setWritablePath(std::string path);
  // Where a file of that name goes in the writable folder; "" when refused.
  std::string writablePathFor(const std::string& name) const;

  // True for a relative name with no ".." component; logs the refusal otherwise.
  static bool isSafeRelativeName(const std::string& name);

  // Back to the defaults (asset root from the environment or the build).
  void reset();

 private:
  FileUtils();

  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
