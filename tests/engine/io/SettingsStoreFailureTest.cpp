// The settings store when the disk says no: a full disk (a file-size limit in
// a child process), a folder it may not write, a file damaged while it is
// open, and a kill in the middle of related writes. A write that did not
// reach the disk is never reported as saved, the reason is SQLite's own, the
// value stays readable, and it is written once the disk takes it again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "tests/support/ChildProcess.h"

namespace engine::testing {
namespace {
namespace fs = std::filesystem;
using quillop::testing::reportFromChild;
using Problem = SettingsStore::Problem;

// Drives the settings store through failing writes and checks what it reports, what it still reads
// and what ends up on disk. SetUp leaves a good store with two known values. Tests that limit file
// size, drop privileges or kill the process do so in a child, which sends its observations back as
// text; the parent then opens the file afresh to see what was really kept. The damage tests work
// in the parent and change the database through a second SQLite connection.
const char* problemName(Problem problem) {
  switch (problem) {
    case Problem::None: return "none";
    case Problem::DiskFull: return "disk full";
    case Problem::NoPermission: return "no permission";
    case Problem::Other: return "other";
  }
  return "?";
}

class SettingsStoreFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLogSink([](const std::string&) {});
    // Local to SetUp, so this store is closed before the test opens its own on the same file.
    SettingsStore store(storePath());
    store.setString("coins", "10");
    store.setString("keys", "1");
  }
  void TearDown() override { setLogSink({}); }

  std::string storePath() const { return (folder.path() / "settings.sqlite").string(); }
  // What a later launch finds on disk.
  std::string onDisk(const std::string& key) const { return SettingsStore(storePath()).getString(key, "(absent)"); }

  TempFolder folder;
};

TEST_F(SettingsStoreFailureTest, AWriteToAFullDiskIsNotAcknowledgedAndItsRealReasonIsKept) {
  const std::string report = reportFromChild([this] {
    SettingsStore store(storePath());
    // The limit comes after the store has opened, so it is the write that fails and not the
    // opening. The 8000-byte value cannot fit under 1024 bytes.
    quillop::testing::limitFileSize(1024);
    std::ostringstream out;
    out << "saved=" << store.setString("coins", std::string(8000, '7')) << "\n";
    out << "problem=" << problemName(store.problem()) << "\n";
    out << "reason=" << store.problemText() << "\n";
    // The refused value is still the one the running store returns: all 8000 characters, not the
    // old "10".
    out << "reads=" << store.getString("coins").size() << "\n";
    return out.str();
  });
  EXPECT_NE(report.find("saved=0\n"), std::string::npos) << report;
  EXPECT_NE(report.find("problem=disk full\n"), std::string::npos) << report;
  EXPECT_NE(report.find("reads=8000\n"), std::string::npos) << report;
  // Neither text may appear: "not an error" is SQLite's message for success, and a mention of a
  // rollback would describe the clean-up instead of the write that failed.
  EXPECT_EQ(report.find("rollback"), std::string::npos) << report;
  EXPECT_EQ(report.find("not an error"), std::string::npos) << report;
  EXPECT_EQ(onDisk("coins"), "10");
}

TEST_F(SettingsStoreFailureTest, ValuesHeldDuringAFullDiskAreWrittenWhenSpaceComesBack) {
  const std::string report = reportFromChild([this] {
    SettingsStore store(storePath());
    quillop::testing::limitFileSize(1024);
    const bool whileFull = store.setString("coins", std::string(8000, '7'));
    quillop::testing::liftFileSizeLimit();
    // Sets a different key on purpose: the held coins value must be written along with it, without
    // being set again.
    const bool afterwards = store.setString("keys", "2");
    return std::to_string(whileFull) + std::to_string(afterwards) + problemName(store.problem());
  });
  // Reads as 0 for the refused write, 1 for the later one, and then the problem name, which has
  // gone back to none.
  EXPECT_EQ(report, "01none");
  EXPECT_EQ(onDisk("coins"), std::string(8000, '7'));
  EXPECT_EQ(onDisk("keys"), "2");
}

TEST_F(SettingsStoreFailureTest, ABatchReachesTheDiskWholeOrNotAtAll) {
  const std::string report = reportFromChild([this] {
    SettingsStore store(storePath());
    quillop::testing::limitFileSize(1024);
    // The small value comes first and would fit by itself, so finding the old "1" afterwards shows
    // that the two are written together or not at all.
    return std::to_string(store.setStrings({{"keys", "2"}, {"coins", std::string(8000, '7')}}));
  });
  EXPECT_EQ(report, "0");
  EXPECT_EQ(onDisk("keys"), "1");
  EXPECT_EQ(onDisk("coins"), "10");
}

TEST_F(SettingsStoreFailureTest, AnIntegerIsOnDiskWhenItsSetReturns) {
  reportFromChild([this] {
    SettingsStore store(storePath());
    store.setInteger("soundSwitch", 1);
    // The kill comes while the store is still open, so its destructor cannot do the writing. The
    // return below is never reached but gives the lambda its string type.
    kill(getpid(), SIGKILL);
    return std::string();
  });
  EXPECT_EQ(onDisk("soundSwitch"), "1");
}

TEST_F(SettingsStoreFailureTest, AnUnwritableFolderOpensTheStoreReadOnlyAndWritesOnceItIsWritable) {
  // The folder may be listed and entered but not written to. The database inside can still be
  // read, while SQLite cannot create its journal files beside it.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (!quillop::testing::handFolderToChild(folder.path())) GTEST_SKIP() << "cannot hand the folder to another user";
  const std::string report = reportFromChild([this] {
    // Root is not held back by permission bits, so the child must give up its rights before the
    // folder counts as unwritable.
    if (!quillop::testing::becomeUnprivileged()) return std::string("cannot drop root");
    std::ostringstream out;
    {
      // The inner block closes the store before the report is returned to the parent.
      SettingsStore store(storePath());
      out << "access=" << (store.access() == SettingsStore::Access::ReadOnly ? "read-only" : "other") << "\n";
      out << "problem=" << problemName(store.problem()) << "\n";
      out << "coins=" << store.getString("coins") << "\n";
      out << "saved=" << store.setString("coins", "12") << "\n";
      out << "reads=" << store.getString("coins") << "\n";
      // Once writing is allowed again, the same open store must recover: setting keys also writes
      // the held coins value, and both are checked on disk below.
      fs::permissions(folder.path(), fs::perms::owner_all);
      out << "later=" << store.setString("keys", "3") << "\n";
    }
    return out.str();
  });
  // Run in the parent too, so the folder is writable again even if the child stopped early.
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(report, "access=read-only\nproblem=no permission\ncoins=10\nsaved=0\nreads=12\nlater=1\n");
  EXPECT_EQ(onDisk("coins"), "12");
  EXPECT_EQ(onDisk("keys"), "3");
}

// Another program points the table at a page that is not there.
void pointTheTableNowhere(const std::string& path) {
  sqlite3* other = nullptr;
  sqlite3_open(path.c_str(), &other);
  // The table's entry in the schema is pointed at page 9999, past the end of this small file.
  // Changing schema_version makes connections that are already open read the schema again;
  // otherwise they could go on using the old page number.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA writable_schema = ON;"
                         "UPDATE sqlite_master SET rootpage = 9999 WHERE name = 'settings';"
                         "PRAGMA schema_version = 1000;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
}

// The parameter says whether a read meets the damage before the write does.
class DamageWhileOpen : public SettingsStoreFailureTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DamageWhileOpen, IsSetAsideKeepingTheRunsValuesAndWhatCanBeRead) {
  const bool foundByARead = GetParam();
  SettingsStore store(storePath());
  // Together with the two values from SetUp this makes three rows, the least that must be salvaged
  // below.
  store.setString("level", "5");
  pointTheTableNowhere(storePath());
  if (foundByARead) {
    // The damaged table cannot answer, so the caller's default comes back rather than a failure.
    EXPECT_EQ(store.getString("keys", "unreadable"), "unreadable");
  }

  // The write succeeds although the table is damaged: the file is set aside, a new one takes its
  // place, and the problem is cleared. Values from before the damage must be in the new file as
  // well.
  EXPECT_TRUE(store.setString("coins", "11"));
  EXPECT_FALSE(store.setAsidePath().empty());
  EXPECT_EQ(store.problem(), Problem::None);
  EXPECT_GE(store.salvagedCount(), 3);
  EXPECT_EQ(store.getString("keys"), "1");
  EXPECT_EQ(onDisk("coins"), "11");
  EXPECT_EQ(onDisk("keys"), "1");
  EXPECT_EQ(onDisk("level"), "5");
}

INSTANTIATE_TEST_SUITE_P(FoundBy, DamageWhileOpen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ARead" : "AWrite"; });

TEST_F(SettingsStoreFailureTest, TablesAndIndexesOfANewerVersionAreNotDamage) {
  sqlite3* db = nullptr;
  sqlite3_open(storePath().c_str(), &db);
  // An unknown table and an extra index do not get in the way of reading or writing settings, so
  // the file must stay in use and not be set aside.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE achievements (name TEXT); CREATE INDEX by_value ON settings (value);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  SettingsStore store(storePath());
  EXPECT_TRUE(store.setAsidePath().empty());
  EXPECT_EQ(store.getString("coins"), "10");
  EXPECT_TRUE(store.setString("coins", "20"));
}

}  // namespace
}  // namespace engine::testing
