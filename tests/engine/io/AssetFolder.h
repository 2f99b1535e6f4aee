// A throw-away asset root for file tests: a fresh temporary folder that
// FileUtils, the texture cache and the frame cache point at for one test, with
// helpers that write text, PNG and .pvr.ccz files into it. Log lines are
// captured so tests can check what was reported.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

// A unique folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Path text ending in "/".
  std::string slashed() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// Pixels whose every channel differs, so swapped channels or rows show.
std::vector<uint8_t> patternPixels(int width, int height, uint8_t seed = 0);

class AssetFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void writeFile(const std::string& name, const std::string& bytes) const;
  void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
  // Straight alpha, top row first.
  void writePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const;
  void writePvrCcz(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const;
  bool logged(const std::string& fragment) const;

  TempFolder assets;
  std::vector<std::string> logLines;
};

}  // namespace engine::testing
