// The game's saved settings: text values by text key in one SQLite table
// (WAL journal, synchronous commits). A string set is committed to disk
// before it returns; integer sets wait for the next commit or flush(). A
// damaged file is renamed aside with a timestamp and a fresh store is made,
// so the game keeps running; if no file can be made at all, values live in
// memory for the session (as they do when the file is busy or unreachable,
// which is never set aside). Every failure is logged.
#pragma once

#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
 public:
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
  void setString(const std::string& key, const std::string& value);
  // Reads the stored text with the C library's leading-number rules.
  int getInteger(const std::string& key, int fallback = 0) const;
  void setInteger(const std::string& key, int value);
  // Commits every waiting integer before it returns.
  void flush();

  // Every key and value, waiting ones included, sorted by key (for dumps).
  std::map<std::string, std::string> entries() const;

  const std::string& path() const { return path_; }
  // Where a damaged file was moved when this store opened; "" when none was.
  const std::string& setAsidePath() const { return setAsidePath_; }

 private:
  struct Statement;
  enum class Opening { Opened, Damaged, Unavailable };
  Opening open();
  void openInMemory();
  void close();
  std::string errorText() const;
  void setAside();
  bool tryCommit();
  void commit();

  std::string path_;
  std::string setAsidePath_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statement> select_;
  std::unique_ptr<Statement> upsert_;
  // Values not yet committed, newest per key.
  std::map<std::string, std::string> pending_;
};

}  // namespace engine
