// A wrong assets folder stops the game at start with one message that names
// the folder and how to bake the assets, instead of a black screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/FileUtils.h"
#include "game/app/AssetCheck.h"
#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {
namespace fs = std::filesystem;

class WrongAssetFolder : public ScreenScript {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("quillop-no-assets-" + std::to_string(::getpid()));
    fs::create_directories(folder / "en.lproj");
  }
  void TearDown() override {
    engine::FileUtils::shared().reset();
    fs::remove_all(folder);
  }
  fs::path folder;
};

TEST_F(WrongAssetFolder, TheBuildsBakedFolderPasses) {
  EXPECT_EQ(missingAssetsMessage(engine::FileUtils::shared().getAssetRoot()), "");
}

TEST_F(WrongAssetFolder, StopsTheLaunchNamingTheFolderAndHowToBake) {
  engine::FileUtils::shared().setAssetRoot(folder.string());
  EXPECT_EQ(run("set coin_count 3\nlaunch\nstep 1\n"), 2);
  const std::string out = output();
  EXPECT_EQ(out.rfind("2: \"" + folder.string() + "/\" holds no game assets", 0), 0u) << out;
  EXPECT_NE(out.find("cmake --build build"), std::string::npos) << out;
  EXPECT_NE(out.find("QUILLOP_ASSETS"), std::string::npos) << out;
}

}  // namespace
}  // namespace quillop::testing
