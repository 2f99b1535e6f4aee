// The settings store: Base64 keys and values round-trip, defaults for absent
// keys, commits that survive a killed process, integers written by the next
// flush, and damaged files set aside for a fresh store.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"

namespace engine::testing {
namespace {
namespace fs = std::filesystem;

// Checks the settings store by writing with one store object and reading with another on the same
// file, so that results come from disk and not from memory. Some writers run in a forked child
// that ends by SIGKILL, which leaves no normal process exit to save anything. The damage tests
// fill a store, spoil its closed file and reopen it, then compare the salvaged rows, the file set
// aside and the store's own count. Log lines are collected during a test, and the log sink is
// reset afterwards.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown must remove it before the object is destroyed; a
    // later log line would otherwise write into a dead vector.
    setLogSink([this](const std::string& line) { logLines.push_back(line); });
  }
  void TearDown() override { setLogSink({}); }

  std::string storePath() const { return (folder.path() / "settings.sqlite").string(); }
  // The damaged databases moved aside, without their journal files.
  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      // SQLite keeps its write-ahead log and shared memory beside the database under these
      // endings. Leaving them out makes one damaged database count as one file.
      const bool isJournal = name.ends_with("-wal") || name.ends_with("-shm");
      if (name.find(".damaged-") != std::string::npos && !isJournal) found.push_back(entry.path());
    }
    return found;
  }

  // Runs `body` in a child process that is killed outright as soon as it returns.
  template <class Body>
  void inKilledChild(Body body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // fork returns 0 in the child, which must never get back into GoogleTest: two processes would
    // then go on running the same tests. The _exit after the kill guards against that.
    if (child == 0) {
      body();
      kill(getpid(), SIGKILL);
      _exit(0);
    }
    int status = 0;
    // Waiting reaps the child and makes sure it has finished before the caller opens the file. A
    // child that crashed or exited in some other way fails the test here.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  TempFolder folder;
  std::vector<std::string> logLines;
};

struct KeyValueCase {
  std::string key;
  std::string value;
};

class SettingsStoreRoundTripTest : public SettingsStoreTest, public ::testing::WithParamInterface<KeyValueCase> {};

TEST_P(SettingsStoreRoundTripTest, ArbitraryTextComesBackAfterReopening) {
  {
    // The block closes the first store, so the second one has to find the value in the file.
    SettingsStore store(storePath());
    store.setString(GetParam().key, GetParam().value);
    EXPECT_EQ(store.getString(GetParam().key), GetParam().value);
  }
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getString(GetParam().key), GetParam().value);
}

// The texts cover Base64, quotes and SQL syntax, several scripts, and an empty key and an empty
// value. The last value is built with its length, 3, because a plain literal would end at the zero
// byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsStoreRoundTripTest,
    ::testing::Values(KeyValueCase{"Y29pbl9jb3VudA==", "MTIzNA=="}, KeyValueCase{"0abc+/==", "a+b/c=="},
                      KeyValueCase{"key'; DROP TABLE settings; --", "value\"with'quotes"},
                      KeyValueCase{"中文键", "한국어 값 日本語"}, KeyValueCase{"empty value", ""},
                      KeyValueCase{"", "empty key"}, KeyValueCase{"nul", std::string("a\0b", 3)}));

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefaults) {
  // Without a default given, an absent string reads as empty and an absent integer as 0.
  SettingsStore store(storePath());
  EXPECT_EQ(store.getString("Y29pbl9jb3VudA=="), "");
  EXPECT_EQ(store.getInteger("soundSwitch"), 0);
  EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
  EXPECT_EQ(store.getInteger("absent", 7), 7);
}

TEST_F(SettingsStoreTest, LaterSetsReplaceEarlierOnes) {
  SettingsStore store(storePath());
  store.setString("k", "one");
  store.setString("k", "two");
  EXPECT_EQ(store.getString("k"), "two");
}

TEST_F(SettingsStoreTest, AStringSetSurvivesAKillRightAfterItReturns) {
  inKilledChild([this] {
    SettingsStore store(storePath());
    store.setString("Y29pbl9jb3VudA==", "OTk5");
  });
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getString("Y29pbl9jb3VudA=="), "OTk5");
}

TEST_F(SettingsStoreTest, IntegersAreReadableAtOnceAndSurviveTheNextFlush) {
  inKilledChild([this] {
    SettingsStore store(storePath());
    store.setInteger("soundSwitch", 1);
    // The integer can be read back before flush is called, so callers need not flush in order to
    // see their own values.
    EXPECT_EQ(store.getInteger("soundSwitch"), 1);
    store.flush();
  });
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getInteger("soundSwitch"), 1);
}

TEST_F(SettingsStoreTest, IntegersRideAlongWithTheNextStringCommit) {
  inKilledChild([this] {
    SettingsStore store(storePath());
    store.setInteger("soundSwitch", 1);
    store.setInteger("level", -3);
    // No flush is called here. Setting the string must take both earlier integers to disk with it,
    // the negative one included.
    store.setString("name", "x");
  });
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getInteger("soundSwitch"), 1);
  EXPECT_EQ(reopened.getInteger("level"), -3);
}

// Integers and strings share the same keys: text stored by setString is read by its leading
// digits, so "12abc" gives 12 and "abc" gives 0. A present but unreadable text therefore looks the
// same as an absent key.
TEST_F(SettingsStoreTest, IntegersReadStoredTextByLeadingNumber) {
  SettingsStore store(storePath());
  store.setString("n", "12abc");
  EXPECT_EQ(store.getInteger("n"), 12);
  store.setString("n", "abc");
  EXPECT_EQ(store.getInteger("n"), 0);
}

// The damage is a plain function pointer, so the lambdas below cannot capture anything and get the
// path as an argument. The count is a lower limit, and a case that leaves it out promises no rows.
struct DamageCase {
  std::string label;
  // Turns a good store file into a damaged one.
  void (*damage)(const std::string& path);
  // Of the 200 rows written before the damage, how many can still be read.
  int salvagedAtLeast = 0;
};

class SettingsStoreDamageTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsStoreDamageTest, DamagedFileIsSetAsideAndAFreshStoreWorks) {
  {
    SettingsStore store(storePath());
    // The 200 values alone take 20000 bytes, enough to spread over several database pages, so that
    // damage to some of them can leave others readable. The block closes the store before its file
    // is changed.
    for (int i = 0; i < 200; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
  }
  GetParam().damage(storePath());

  SettingsStore store(storePath());
  EXPECT_FALSE(store.setAsidePath().empty());
  // Exactly one file may be set aside, and its path must be the one the store reports.
  ASSERT_EQ(setAsideFiles().size(), 1u);
  EXPECT_EQ(setAsideFiles()[0].string(), store.setAsidePath());
  EXPECT_FALSE(logLines.empty());
  // What could still be read came across intact, and was counted.
  int present = 0;
  for (int i = 0; i < 200; ++i) {
    const std::string value = store.getString("key" + std::to_string(i));
    // A lost row reads as the empty default. No row was written with an empty value, so empty can
    // stand for lost, and a row that is there must have its full text.
    if (value.empty()) continue;
    EXPECT_EQ(value, std::string(100, 'v'));
    ++present;
  }
  // The store's own count has to match what can be read: neither lost rows counted nor rescued
  // ones left out.
  EXPECT_EQ(present, store.salvagedCount());
  EXPECT_GE(present, GetParam().salvagedAtLeast);
  store.setString("after", "works");
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getString("after"), "works");
  // The replacement file is sound, so opening it again must not set anything aside.
  EXPECT_TRUE(reopened.setAsidePath().empty());
}

// Cutting the file to half its size plus 7 bytes ends it inside a page, not at a page boundary.
// The minimum counts follow the damage: 30 rows after the cut, 100 after the overwriting, and all
// 200 with the trigger, which leaves the rows themselves untouched.
INSTANTIATE_TEST_SUITE_P(
    Damage, SettingsStoreDamageTest,
    ::testing::Values(DamageCase{"Garbage",
                                 [](const std::string& path) {
                                   std::ofstream(path, std::ios::binary | std::ios::trunc)
                                       << "this is not a database at all, just some text\n";
                                 }},
                      DamageCase{"TruncatedHeader", [](const std::string& path) { fs::resize_file(path, 50); }},
                      DamageCase{"TruncatedPages",
                                 [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2 + 7); },
                                 30},
                      DamageCase{"OverwrittenPages",
                                 [](const std::string& path) {
                                   std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
                                   // Bytes 4096 to 12287 are overwritten while the first 4096,
                                   // with the database header, stay good. The damage therefore
                                   // sits in the contents and not in the file's signature.
                                   file.seekp(4096);
                                   file << std::string(8192, '\x5a');
                                 },
                                 100},
                      DamageCase{"ForeignTrigger",
                                 [](const std::string& path) {
                                   sqlite3* db = nullptr;
                                   sqlite3_open(path.c_str(), &db);
                                   // The file stays valid for SQLite, but the trigger would make
                                   // inserts into settings do additional work. Such a file is set
                                   // aside like a corrupt one, unlike a file with merely an
                                   // unknown table or index.
                                   sqlite3_exec(db,
                                                "CREATE TABLE log (t TEXT); CREATE TRIGGER spy AFTER INSERT ON "
                                                "settings BEGIN INSERT INTO log VALUES (new.value); END;",
                                                nullptr, nullptr, nullptr);
                                   sqlite3_close(db);
                                 },
                                 200},
                      DamageCase{"TableWithoutPrimaryKey",
                                 [](const std::string& path) {
                                   sqlite3* db = nullptr;
                                   sqlite3_open(path.c_str(), &db);
                                   // The new table has the right name and columns but no key to
                                   // make a later set replace an earlier one. Dropping the old
                                   // table removes its rows, so nothing is expected to be
                                   // salvaged.
                                   sqlite3_exec(db,
                                                "DROP TABLE settings; CREATE TABLE settings (key TEXT, value TEXT);",
                                                nullptr, nullptr, nullptr);
                                   sqlite3_close(db);
                                 }}),
    [](const auto& info) { return info.param.label; });

TEST_F(SettingsStoreTest, UnwritableFolderKeepsValuesForTheSession) {
  // The folder in this path is never created, so no database can be opened there. Values must
  // still be readable from the same store object, and the log must mention the trouble.
  SettingsStore store((folder.path() / "missing-folder" / "settings.sqlite").string());
  store.setString("k", "v");
  EXPECT_EQ(store.getString("k"), "v");
  EXPECT_FALSE(logLines.empty());
}

TEST_F(SettingsStoreTest, AnUnopenableStoreIsNotMistakenForADamagedOne) {
  // A folder in the place of the file makes opening fail although no database is damaged. The
  // store must leave it where it is, since moving it aside would displace something that is not a
  // settings file.
  fs::create_directory(storePath());
  SettingsStore store(storePath());
  store.setString("k", "v");
  EXPECT_EQ(store.getString("k"), "v");
  EXPECT_TRUE(store.setAsidePath().empty());
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_TRUE(fs::is_directory(storePath()));
}

TEST_F(SettingsStoreTest, SharedStoreOpensInTheFolderItIsPointedAt) {
  SettingsStore::useFolder(folder.path().string());
  SettingsStore::shared().setString("shared", "yes");
  // Turns the shared store away from this test's folder, which is deleted when the test ends. The
  // value is then checked through a separate store on the same file.
  SettingsStore::useFolder();
  EXPECT_TRUE(fs::exists(storePath()));
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getString("shared"), "yes");
}

TEST_F(SettingsStoreTest, SharedStoreDefaultsToTheWritableFolder) {
  FileUtils::shared().setWritablePath(folder.path().string());
  // Called after the writable path is set, so that the shared store is opened in this test's
  // folder and not in one chosen earlier.
  SettingsStore::useFolder();
  SettingsStore::shared().setInteger("soundSwitch", 1);
  // The shared store and then FileUtils are put back, so later tests do not inherit a path to a
  // deleted folder.
  SettingsStore::useFolder();
  FileUtils::shared().reset();
  SettingsStore reopened(storePath());
  EXPECT_EQ(reopened.getInteger("soundSwitch"), 1);
}

}  // namespace
}  // namespace engine::testing
