// Saved data through Common: Base64 keys and values on disk, defaults for
// absent keys, and the plain sound switch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/NumberText.h"
#include "engine/io/SettingsStore.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"

namespace quillop {
namespace {

namespace fs = std::filesystem;

// Gives each test a store file in a folder of its own and points the shared store at it, so the
// tests can read the same file through Common, a second store or SQLite itself.
class SavedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() / ("quillop-saved-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run may have left a folder under the same name, and its keys would spoil the
    // absent-key checks.
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::SettingsStore::useFolder(folder.string());
  }
  void TearDown() override {
    // The shared store is moved off the folder before the folder is deleted.
    engine::SettingsStore::useFolder();
    fs::remove_all(folder);
  }
  // Every key stored in the file, as it is on disk.
  std::set<std::string> storedKeys() {
    // The read below uses a second connection, which cannot see values still held in the shared
    // store's memory.
    engine::SettingsStore::shared().flush();
    sqlite3* db = nullptr;
    std::set<std::string> out;
    EXPECT_EQ(sqlite3_open_v2((folder / "settings.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM settings", -1, &st, nullptr), SQLITE_OK);
    while (st && sqlite3_step(st) == SQLITE_ROW) out.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // SQLite refuses to close a connection with an unfinalized statement. If the prepare failed,
    // st is still null and finalizing it does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  fs::path folder;
};

TEST_F(SavedDataTest, KeysAndValuesAreStoredAsBase64AndNeverPlain) {
  Common::saveDataByKeyValue(keys::kCoinCount, "12");
  EXPECT_EQ(Common::getDataByKey(keys::kCoinCount), "12");
  // The key is written out in its stored form, so a change to the key encoding fails here even if
  // reading and writing still agree with each other.
  EXPECT_EQ(engine::SettingsStore::shared().getString("Y29pbl9jb3VudA=="), saveData("12"));
  const std::set<std::string> onDisk = storedKeys();
  EXPECT_TRUE(onDisk.count("Y29pbl9jb3VudA=="));
  EXPECT_FALSE(onDisk.count("coin_count"));
}

TEST_F(SavedDataTest, AnAbsentKeyReadsEmptyAndZero) {
  const std::string value = Common::getDataByKey(keys::levelRank("5"));
  EXPECT_EQ(value, "");
  EXPECT_EQ(engine::parseLeadingInt(value), 0);
  EXPECT_EQ(engine::parseLeadingDouble(value), 0.0);
}

TEST_F(SavedDataTest, TextWithAnyBytesRoundTrips) {
  Common::saveDataByKeyValue(keys::kScrollOffset, "-1280.000000");
  Common::saveDataByKeyValue("arcade_12_score", "快 9.5");
  EXPECT_EQ(Common::getDataByKey(keys::kScrollOffset), "-1280.000000");
  EXPECT_EQ(Common::getDataByKey("arcade_12_score"), "快 9.5");
}

TEST_F(SavedDataTest, EveryStringWriteIsOnDiskWhenItReturns) {
  Common::saveDataByKeyValue(keys::kKeyCount, "3");
  // A second store opens the file with no flush before it, so a write still waiting in memory
  // would read as absent.
  engine::SettingsStore reopened((folder / "settings.sqlite").string());
  EXPECT_EQ(parseData(reopened.getString(saveData(keys::kKeyCount))), "3");
}

TEST_F(SavedDataTest, TheSoundSwitchIsAPlainIntegerKept) {
  EXPECT_EQ(Common::getSoundSwitch(), 0);
  Common::setSoundSwitch(1);
  Common::saveDataByKeyValue(keys::kFirstLaunch, "1");
  // Unlike the string keys, this one is looked up under its plain name.
  EXPECT_TRUE(storedKeys().count("soundSwitch"));
  engine::SettingsStore::useFolder(folder.string());
  EXPECT_EQ(Common::getSoundSwitch(), 1);
}

}  // namespace
}  // namespace quillop
