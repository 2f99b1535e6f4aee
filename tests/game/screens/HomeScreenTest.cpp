// The home screen: the first launch's grant and greeting, the background by
// screen height, the sound switch and where its buttons lead.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/BorrowedHome.h"
#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

using HomeScreen = ScreenScript;

// These tests feed a script to the screen runner, one command per line: lines before `launch` seed
// the saved store, later ones tap, wait and check. expectPasses serves scripts that judge
// themselves through their own expect lines. The others call run, whose status must be 0 before
// output(), volumes or savedFiles mean anything. The sound and button scripts seed first_launch
// with 1, since a first launch would turn the sound on and lay the welcome over the buttons.
TEST_F(HomeScreen, TheFirstLaunchGrantsCoinsAndAKeyAndTurnsSoundOn) {
  expectPasses(R"(
setint soundSwitch 0
launch
expect key first_launch 1
expect key coin_count 10
expect key key_count 1
expect int soundSwitch 1
expect label 10
expect sound bg_all.mp3
)");
}

TEST_F(HomeScreen, TheWelcomeSlidesDownInAThirdOfASecondAndOkClosesIt) {
  ASSERT_EQ(run(R"(
launch
print tree
wait 0.3
print tree
tap 320 318
step 1
print tree
)"),
            0)
      << output();
  const std::string out = output();
  EXPECT_NE(out.find("3:     WelcomeLayer pos=(0.0,1136.0)"), std::string::npos) << out;
  EXPECT_NE(out.find("5:     WelcomeLayer pos=(0.0,0.0)"), std::string::npos) << out;
  EXPECT_EQ(out.find("8:     WelcomeLayer"), std::string::npos) << out;
}

TEST_F(HomeScreen, TheSecondVisitNeitherGrantsNorGreets) {
  ASSERT_EQ(run(R"(
launch
set coin_count 3
set key_count 0
open IntroLayer
print tree
expect key coin_count 3
expect key key_count 0
expect label 3
)"),
            0)
      << output();
  // Searching the whole output is enough because the tree is printed only after the second
  // opening; a print right after `launch` would contain the welcome.
  EXPECT_EQ(output().find("WelcomeLayer"), std::string::npos) << output();
}

// Both points hit buttons that lead to ModeLayer and ShopLayer once the welcome is gone. The last
// wait gives a scene change time to happen before the scene is checked.
TEST_F(HomeScreen, TheWelcomeTakesEveryTapBeneathIt) {
  expectPasses(R"(
launch
wait 0.3
tap 320 100
tap 535 100
wait 0.5
expect scene IntroLayer
)");
}

struct BackgroundCase {
  int visibleHeight;
  const char* picture;
};

class HomeBackground : public ScreenScript, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(HomeBackground, FollowsTheVisibleHeight) {
  ASSERT_EQ(run("size 640 " + std::to_string(GetParam().visibleHeight) + "\nlaunch\nprint tree\n"), 0) << output();
  EXPECT_NE(output().find(std::string("texture=") + GetParam().picture + " size"), std::string::npos) << output();
}

// 1001 and 1000 pin the switch between the two taller pictures: the tall one needs more than 1000
// points.
INSTANTIATE_TEST_SUITE_P(Heights, HomeBackground,
                         ::testing::Values(BackgroundCase{1001, "home_bg_iphone5.png"}, BackgroundCase{1000, "home_bg.png"},
                                           BackgroundCase{900, "home_bg_ipad.png"}));

TEST_F(HomeScreen, StartsSilentWithTheSwitchOffAndOneTapTurnsSoundOn) {
  ASSERT_EQ(run(R"(
set first_launch 1
setint soundSwitch 0
launch
volumes
tap 65 568
step 1
volumes
expect int soundSwitch 1
tap 65 568
step 1
volumes
expect int soundSwitch 0
)"),
            0)
      << output();
  // Each `volumes` command adds one entry, and the checks below index into the list, so a wrong
  // count has to stop the test here.
  ASSERT_EQ(volumes.size(), 3u);
  EXPECT_EQ(volumes[0].effects, 0.0f);
  EXPECT_EQ(volumes[0].music, 0.0f);
  EXPECT_EQ(volumes[1].effects, 1.0f);
  EXPECT_EQ(volumes[1].music, 0.3f);
  EXPECT_EQ(volumes[2].effects, 0.0f);
  EXPECT_EQ(volumes[2].music, 0.0f);
}

// The leading zeros tell text from number: a label made from a parsed value would read 7.
TEST_F(HomeScreen, ShowsTheStoredCoinTextUnchanged) {
  expectPasses(R"(
set first_launch 1
set coin_count 007
launch
expect label 007
)");
}

struct ButtonCase {
  const char* tap;
  const char* screen;
};

class HomeButtons : public ScreenScript, public ::testing::WithParamInterface<ButtonCase> {};

// The sounds are cleared after `launch`, so the click that is found must come from the tap.
TEST_P(HomeButtons, LeadToTheirScreens) {
  expectPasses(std::string("set first_launch 1\narcade 1\nlaunch\nclear sounds\ntap ") + GetParam().tap +
               "\nwait 0.5\nexpect sound click.mp3\nexpect scene " + GetParam().screen + "\n");
}

INSTANTIATE_TEST_SUITE_P(Buttons, HomeButtons,
                         ::testing::Values(ButtonCase{"320 100", "ModeLayer"}, ButtonCase{"535 100", "ShopLayer"}));

// Two steps after the tap the splash is still on the stage; half a second would already show
// ModeLayer.
TEST_F(HomeScreen, PlayLeavesArcadeModeThroughTheSplash) {
  expectPasses(R"(
set first_launch 1
arcade 1
launch
tap 320 100
step 2
expect scene LoadingScene
expect arcade 0
)");
}

TEST_F(HomeScreen, ShareSavesTheCaptureAndHandsItToTheShareBridge) {
  // The desktop share bridge copies the capture into the pictures folder: keep it in the test's own home.
  const std::filesystem::path home = std::filesystem::temp_directory_path() / ("quillop-share-" + std::to_string(::getpid()));
  // The process id in the folder's name keeps test processes running side by side apart.
  std::filesystem::create_directories(home);
  int status = 0;
  {
    const BorrowedHome borrowed(home);
    status = run(R"(
set first_launch 1
launch
saved share.jpg
tap 110 100
step 1
saved share.jpg
expect scene IntroLayer
)");
  }
  // is_empty fails on a missing path, so exists has to be asked first. The answer is kept because
  // the folder is removed before any check can end the test, which cleans up after a failed script
  // too.
  const bool copied = std::filesystem::exists(home / "Pictures") && !std::filesystem::is_empty(home / "Pictures");
  std::filesystem::remove_all(home);
  ASSERT_EQ(status, 0) << output();
  EXPECT_EQ(savedFiles, (std::vector<bool>{false, true}));
  EXPECT_TRUE(copied);
}

}  // namespace
}  // namespace quillop::testing
