// Where files are found. Names resolve against the search-path list (entries
// relative to the asset root, tried in order) and then the asset root itself.
// The writable folder holds the settings store and saved images. Names from
// game data never leave these folders.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& shared();

  // The folder the baked assets live in, ending in "/".
  const std::string& getAssetRoot() const { return assetRoot_; }
  void setAssetRoot(std::string root);

  std::vector<std::string> getSearchPaths() const { return searchPaths_; }
  void setSearchPaths(std::vector<std::string> paths);

  // Full path of an existing file, or "" when it is missing or the name is refused.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const;

  // The writable folder, ending in "/"; created on first use.
  std::string getWritablePath() const;
  void setWritablePath(std::string path);

  // Back to the defaults (asset root from the environment or the build).
  void reset();

 private:
  FileUtils();

  std::string assetRoot_;
  std::vector<std::string> searchPaths_;
  std::string writablePath_;
};

}  // namespace engine
