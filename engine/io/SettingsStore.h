// The game's saved settings: text values by text key in one SQLite table
// (WAL journal, synchronous commits). Every set is committed to disk before
// it returns and says whether it got there. A set that cannot be written
// (full disk, no permission) stays in memory, readable at once, and goes to
// disk with the next commit that works. A damaged file is salvaged: the rows
// that can still be read move into a fresh store and the file is renamed
// aside with a timestamp, at start or when the damage shows up later. A
// store that cannot be written opens read-only when it can. Every failure is
// logged with SQLite's own reason.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
 public:
  // Why the newest values are not on disk.
  enum class Problem { None, DiskFull, NoPermission, Other };
  enum class Access { ReadWrite, ReadOnly, MemoryOnly };
  using Values = std::vector<std::pair<std::string, std::string>>;
  // SQLite's code, the system error behind it and its message.
  struct Failure;

  // The store in the writable folder ("settings.sqlite"), opened on first use.
  static SettingsStore& shared();
  // Flushes and closes the shared store; the next shared() opens the store in
  // `folder`, or in FileUtils' writable folder when it is empty.
  static void useFolder(std::string folder = "");

  // Opens or creates the store file at `path`.
  explicit SettingsStore(std::string path);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::string getString(const std::string& key, const std::string& fallback = "") const;
  // Each set returns true once its value (and every value still waiting) is on disk.
  bool setString(const std::string& key, const std::string& value);
  // Several values in one transaction: all of them reach the disk or none does.
  bool setStrings(const Values& values);
  // Reads the stored text with the C library's leading-number rules.
  int getInteger(const std::string& key, int fallback = 0) const;
  bool setInteger(const std::string& key, int value);
  // Tries again to write what is waiting; true when nothing waits.
  bool flush();

  // Every key and value, waiting ones included, sorted by key (for dumps).
  std::map<std::string, std::string> entries() const;

  const std::string& path() const { return path_; }
  // Tells this store from the others opened in the process (counts from 1).
  int serial() const { return serial_; }
  // Where a damaged file was moved; "" when none was.
  const std::string& setAsidePath() const { return setAsidePath_; }
  // Rows copied out of the damaged file into the fresh store.
  int salvagedCount() const { return salvagedCount_; }

  Problem problem() const { return problem_; }
  // SQLite's words for the problem; "" when there is none.
  const std::string& problemText() const { return problemText_; }
  Access access() const { return access_; }
  // False when a store file was there but could not be read at all, so
  // missing keys say nothing about what the player had.
  bool contentsKnown() const { return contentsKnown_; }

 private:
  struct Statement;
  enum class Opening { Opened, Damaged, Unavailable };
  Opening openWritable();
  bool openReadOnly();
  bool prepareStatements();
  void close();
  void noteProblem(const Failure& failure);
  void recoverFromDamage();
  Values salvageRows() const;
  void setAside();
  bool tryCommit();
  bool commit();
  bool reopenWritable();

  std::string path_;
  int serial_;
  std::string setAsidePath_;
  int salvagedCount_ = 0;
  Problem problem_ = Problem::None;
  std::string problemText_;
  Access access_ = Access::MemoryOnly;
  bool contentsKnown_ = true;
  bool recovering_ = false;
  // A read ran into damage; the next write sets the file aside.
  mutable bool damageSeen_ = false;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statement> select_;
  std::unique_ptr<Statement> upsert_;
  // Values not yet committed, newest per key.
  std::map<std::string, std::string> pending_;
};

}  // namespace engine
