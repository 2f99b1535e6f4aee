// Saved progress on a disk that says no, walked through the real screens on
// the real store file: a full disk (a file-size limit in a child process)
// and a data folder the game may not write. The player is told, in their
// language, that progress cannot be saved and why; nothing is half written;
// what was kept in memory is written once the disk takes it again; and a
// store that cannot be written is read, not mistaken for a first launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "hosts/headless/game/GameCommands.h"
#include "hosts/headless/runner/ScriptRunner.h"
#include "tests/game/FreshGameTest.h"
#include "tests/support/ChildProcess.h"

namespace quillop::testing {
namespace {
namespace fs = std::filesystem;

class SavedDataFailure : public FreshGameTest {
 protected:
  void SetUp() override {
    FreshGameTest::SetUp();
    previousSink = engine::setLogSink([](const std::string&) {});
  }
  void TearDown() override {
    engine::setLogSink(previousSink);
    fs::permissions(folder, fs::perms::owner_all);
    FreshGameTest::TearDown();
  }

  // Runs the script on this test's folder; returns the status and what it printed.
  std::string runScript(const std::string& script) const {
    headless::ScriptRunner runner;
    headless::addGameCommands(runner);
    // A disk that fills up while the store is open, and one with room again.
    runner.commands().add("disk full", headless::When::Anytime,
                          [](headless::ScriptSession&, const headless::CommandArgs&) { limitFileSize(1024); });
    runner.commands().add("space back", headless::When::Anytime,
                          [](headless::ScriptSession&, const headless::CommandArgs&) { liftFileSizeLimit(); });
    std::istringstream in(script);
    std::ostringstream out;
    const int status = runner.run(in, out, {folder.string()});
    return std::to_string(status) + "\n" + out.str();
  }
  std::string inChild(const std::string& script) const {
    return reportFromChild([&] { return runScript(script); });
  }
  // What the next launch finds.
  std::string onDisk(const char* key) const {
    engine::SettingsStore store((folder / "settings.sqlite").string());
    return parseData(store.getString(saveData(key), saveData("(absent)")));
  }

  static std::string text(const char* key) { return "\"" + Common::getLocalString(key) + "\""; }

  engine::LogSink previousSink;
};

struct FullDiskCase {
  const char* label;
  // When the disk fills up: before the store is opened, or after.
  const char* before;
};

class FirstLaunchOnAFullDisk : public SavedDataFailure, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FirstLaunchOnAFullDisk, TellsThePlayerAndGrantsNothingHalfway) {
  const std::string report =
      inChild(std::string(GetParam().before) + "launch\nexpect label " + text("save_failed_disk_full") + "\n");
  EXPECT_EQ(report, "0\n");
  EXPECT_EQ(onDisk("first_launch"), "(absent)");
  EXPECT_EQ(onDisk("coin_count"), "(absent)");
  EXPECT_EQ(onDisk("key_count"), "(absent)");
  // With room again, the next launch is the first one, whole.
  EXPECT_EQ(runScript("launch\n"), "0\n");
  EXPECT_EQ(onDisk("first_launch"), "1");
  EXPECT_EQ(onDisk("coin_count"), "10");
  EXPECT_EQ(onDisk("key_count"), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstLaunchOnAFullDisk,
                         ::testing::Values(FullDiskCase{"AtStart", "disk full\n"},
                                           FullDiskCase{"WhileOpen", "expect key first_launch \"\"\ndisk full\n"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct PurchaseCase {
  const char* label;
  // Lines after the purchase.
  const char* then;
  const char* coins;
  const char* keys;
};

class PurchaseOnAFullDisk : public SavedDataFailure, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseOnAFullDisk, IsShownAndReachesTheDiskWholeOnceThereIsRoom) {
  ASSERT_EQ(runScript("set first_launch 1\nset coin_count 300\nset key_count 0\n"), "0\n");
  const std::string report = inChild("launch\ndisk full\nopen ShopLayer\ntap 500 836\nstep 1\ntap 450 338\nstep 2\n"
                                               "expect label 1\nexpect label 0\nexpect label " +
                                               text("save_failed_disk_full") + "\n" + GetParam().then);
  EXPECT_EQ(report, "0\n");
  EXPECT_EQ(onDisk("coin_count"), GetParam().coins);
  EXPECT_EQ(onDisk("key_count"), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseOnAFullDisk,
    ::testing::Values(PurchaseCase{"StillFull", "", "300", "0"},
                      PurchaseCase{"SpaceFreed", "space back\nset scroll_offset 0.000000\n", "0", "1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SavedDataFailure, AnUnwritableFolderIsSaidOnScreenAndTheStoredBalanceStillShows) {
  ASSERT_EQ(runScript("set first_launch 1\nset coin_count 37\n"), "0\n");
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (!handFolderToChild(folder)) GTEST_SKIP() << "cannot hand the folder to another user";
  const std::string report = reportFromChild([&] {
    if (!becomeUnprivileged()) return std::string("cannot drop root");
    return runScript("launch\nexpect label 37\nexpect label " + text("save_failed_no_permission") +
                     "\nexpect nolabel " + text("welcome") + "\n");
  });
  EXPECT_EQ(report, "0\n");
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(onDisk("coin_count"), "37");
}

TEST_F(SavedDataFailure, AStoreThatCannotBeReadIsNoFirstLaunch) {
  ASSERT_EQ(runScript("set first_launch 1\nset coin_count 37\n"), "0\n");
  fs::permissions(folder / "settings.sqlite", fs::perms::none);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  if (!handFolderToChild(folder)) GTEST_SKIP() << "cannot hand the folder to another user";
  const std::string report = reportFromChild([&] {
    if (!becomeUnprivileged()) return std::string("cannot drop root");
    return runScript("launch\nexpect nolabel " + text("welcome") + "\nexpect nolabel 10\nexpect key key_count \"\"\n");
  });
  EXPECT_EQ(report, "0\n");
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(folder / "settings.sqlite", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(onDisk("coin_count"), "37");
}

}  // namespace
}  // namespace quillop::testing
