/*
 * Keeps string settings in an SQLite table and falls back step by step: writable file, read-only
 * file, then memory alone. New values go into pending_ first and leave it once a commit has
 * succeeded, and reads look there before the database, so a failed save loses nothing during the
 * run. A write without a writable store first tries to open it again. A damaged file is read for
 * what it still holds, moved aside and replaced, with the rescued rows merged into pending_ and
 * committed to the fresh store.
 */
#include "engine/io/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsSalvage.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "settings.sqlite";

std::unique_ptr<SettingsStore>& sharedStore() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}
std::string& sharedFolder() {
  static std::string folder;
  return folder;
}

// The first column of the first row, or none when the statement fails.
std::optional<std::string> firstValue(sqlite3* db, const char* sql) {
  std::optional<std::string> value;
  const auto take = [](void* out, int, char** values, char**) {
    auto& slot = *static_cast<std::optional<std::string>*>(out);
    // Later rows are passed over, and a NULL turns into an empty string, so it can be told from no
    // row at all.
    if (!slot) slot = values[0] ? values[0] : "";
    return 0;
  };
  if (sqlite3_exec(db, sql, take, &value, nullptr) != SQLITE_OK) return std::nullopt;
  return value;
}

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Extended codes keep the primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A "file:" name for SQLite's URI parameters; '%', '?' and '#' would end or
// bend the path part, so they are escaped.
std::string fileUri(const std::string& path, const char* parameters) {
  // "a#1.db" with "mode=ro" becomes "file:a%231.db?mode=ro".
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      uri += format("%%%02X", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?" + parameters;
}

// Some errors make SQLite roll back by itself; autocommit is then on again and a second ROLLBACK
// would only fail.
void rollbackIfOpen(sqlite3* db) {
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
}
}  // namespace

// What went wrong, read from the connection before anything (a rollback)
// can overwrite it.
struct SettingsStore::Failure {
  int code = SQLITE_OK;
  int systemError = 0;
  std::string message;
};

namespace {
using Failure = SettingsStore::Failure;

// The system error a write beside `path` runs into now, or 0. SQLite does
// not always keep the one behind a failed write.
int probeWriteError(const std::string& path) {
  const std::string probe = path + "-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  // A full disk may still let an empty file be created, so real bytes are written. The loop copes
  // with short writes, and the error is kept before close and unlink can change errno.
  const std::string block(64 * 1024, '\0');
  int error = 0;
  for (size_t done = 0; done < block.size() && error == 0;) {
    const ssize_t n = ::write(fd, block.data() + done, block.size() - done);
    if (n < 0) error = errno;
    if (n > 0) done += static_cast<size_t>(n);
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return error;
}

// Call right after the failing SQLite call, as the next one on the connection can replace what is
// read here. A null handle means that open could not even allocate one. The probe runs for
// write-related codes that came without a system error.
Failure lastFailure(sqlite3* db, const std::string& path) {
  if (!db) return {SQLITE_CANTOPEN, 0, "not open"};
  Failure failure{sqlite3_extended_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db)};
  const int primary = failure.code & 0xff;
  const bool writeFailed = primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN;
  if (writeFailed && failure.systemError == 0) failure.systemError = probeWriteError(path);
  return failure;
}

SettingsStore::Problem problemFor(const Failure& failure) {
  const int primary = failure.code & 0xff;
  const int e = failure.systemError;
  // The disk is judged first, and either source is enough: SQLITE_IOERR with ENOSPC counts as
  // DiskFull.
  if (primary == SQLITE_FULL || e == ENOSPC || e == EFBIG || e == EDQUOT) return SettingsStore::Problem::DiskFull;
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM || e == EACCES || e == EPERM || e == EROFS) {
    return SettingsStore::Problem::NoPermission;
  }
  return SettingsStore::Problem::Other;
}

std::string describe(const Failure& failure) {
  std::string text = failure.message;
  if (failure.systemError != 0) text += format(" (%s)", std::strerror(failure.systemError));
  return text;
}
}  // namespace

// A prepared statement with bound parameters only; reset after every use.
struct SettingsStore::Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  bool valid() const { return stmt != nullptr; }
  void bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT has SQLite copy the text, so the caller's string may go away before the
    // step.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  std::string column(int index) const {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index))};
  }
  void reset() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

SettingsStore& SettingsStore::shared() {
  auto& store = sharedStore();
  if (!store) {
    const std::string folder = sharedFolder().empty() ? FileUtils::shared().getWritablePath() : sharedFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    store = std::make_unique<SettingsStore>((fs::path(folder) / kFileName).string());
  }
  return *store;
}

// Destroying the old store flushes it, and the next shared() opens one in the new folder.
// References from earlier shared() calls are dead after this.
void SettingsStore::useFolder(std::string folder) {
  sharedStore().reset();
  sharedFolder() = std::move(folder);
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  static int opened = 0;
  serial_ = ++opened;
  switch (openWritable()) {
    case Opening::Opened:
      return;
    case Opening::Damaged:
      recoverFromDamage();
      return;
    case Opening::Unavailable:
      break;
  }
  // openWritable may leave a half-opened connection behind, which has to go before the read-only
  // attempt reuses db_.
  close();
  std::error_code ec;
  const bool fileExists = fs::exists(path_, ec);
  if (fileExists && openReadOnly()) {
    log("settings store \"%s\" cannot be written (%s); opened it read-only", path_.c_str(), problemText_.c_str());
    return;
  }
  // With no file there is nothing stored to miss; with one that could not be read, its contents
  // are unknown.
  contentsKnown_ = !fileExists;
  log("settings store: cannot use \"%s\" (%s); this session's settings stay in memory until it can be written",
      path_.c_str(), problemText_.c_str());
}

SettingsStore::~SettingsStore() {
  flush();
  close();
}

// Opens the file and tests it step by step; access_ becomes ReadWrite at the very end. In the
// other two outcomes db_ can still be open: recoverFromDamage takes its message from it before
// closing, and for Unavailable the caller closes it.
SettingsStore::Opening SettingsStore::openWritable() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    noteProblem(lastFailure(db_, path_));
    return Opening::Unavailable;
  }
  // Waits up to 2000 ms for another connection's lock before giving up as busy.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Only a file SQLite calls damaged is set aside; a busy or unreachable one is left alone.
  const auto failed = [this] {
    const Failure failure = lastFailure(db_, path_);
    if (isDamage(failure.code)) return Opening::Damaged;
    noteProblem(failure);
    return Opening::Unavailable;
  };
  // FULL syncs the WAL on every commit, so a committed set survives power loss too.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT);";
  if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
  // SQLite can open a write-protected file read-only without an error, and the setup can pass
  // without writing when the table is already there.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    noteProblem({SQLITE_READONLY, EACCES, "the store file is read-only"});
    return Opening::Unavailable;
  }

  const auto check = firstValue(db_, "PRAGMA quick_check;");
  if (!check) return failed();
  if (*check != "ok") return Opening::Damaged;
  // Tables and indexes of a newer version are fine; a trigger could run SQL
  // of its own on every set.
  if (firstValue(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger';") != "0") return Opening::Damaged;
  // A table of that name with other columns or no primary key fails here.
  if (!prepareStatements()) return Opening::Damaged;
  access_ = Access::ReadWrite;
  return Opening::Opened;
}

bool SettingsStore::openReadOnly() {
  // "mode=ro" reads a journal left by a killed run; "immutable" needs no
  // journal files at all, for a folder where none can be made.
  for (const char* parameters : {"mode=ro", "immutable=1"}) {
    const std::string uri = fileUri(path_, parameters);
    // Opening hardly touches the file, so a query is needed to show that it and its table can be
    // read.
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        firstValue(db_, "SELECT count(*) FROM settings;") && prepareStatements()) {
      access_ = Access::ReadOnly;
      return true;
    }
    close();
  }
  return false;
}

bool SettingsStore::prepareStatements() {
  select_ = std::make_unique<Statement>(db_, "SELECT value FROM settings WHERE key = ?1;");
  // ON CONFLICT(key) compiles just when key is unique or the primary key, which is how a foreign
  // table layout is found out. Preparing writes nothing, so this works read-only as well.
  upsert_ = std::make_unique<Statement>(
      db_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value;");
  return select_->valid() && upsert_->valid();
}

void SettingsStore::close() {
  // The statements go before their connection. pending_ is left alone, so unsaved values outlive
  // it.
  select_.reset();
  upsert_.reset();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  access_ = Access::MemoryOnly;
}

void SettingsStore::noteProblem(const Failure& failure) {
  const Problem problem = problemFor(failure);
  const std::string text = describe(failure);
  // Keeps a failure repeated on each write from filling the log.
  if (problem == problem_ && text == problemText_) return;
  problem_ = problem;
  problemText_ = text;
  log("settings store \"%s\": cannot save: %s", path_.c_str(), text.c_str());
}

// The order is fixed: the message is read before the connection closes, the rows before the file
// moves, and the fresh store opens once the old name is free. If that open fails, the rows stay in
// pending_, where getString still finds them. recovering_ keeps tryCommit from starting a second
// recovery inside this one.
void SettingsStore::recoverFromDamage() {
  log("settings store \"%s\" is damaged: %s", path_.c_str(), db_ ? sqlite3_errmsg(db_) : "check failed");
  recovering_ = true;
  close();
  const Values rows = salvageRows();
  setAside();
  if (openWritable() != Opening::Opened) close();
  // The values of this run are newer than anything in the damaged file.
  for (const auto& [key, value] : rows) pending_.try_emplace(key, value);
  salvagedCount_ += static_cast<int>(rows.size());
  log("settings store: %d values saved from the damaged store into a fresh one at \"%s\"",
      static_cast<int>(rows.size()), path_.c_str());
  if (access_ == Access::ReadWrite) tryCommit();
  recovering_ = false;
}

// Tries the forward scan, the backward scan and then the raw pages. try_emplace keeps the first
// find, so rows SQLite itself could read win over those from the raw pages.
SettingsStore::Values SettingsStore::salvageRows() const {
  std::map<std::string, std::string> rows;
  sqlite3* damaged = nullptr;
  const std::string uri = fileUri(path_, "mode=ro");
  if (sqlite3_open_v2(uri.c_str(), &damaged, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_db_config(damaged, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A scan stops at the first bad page; scanning from the other end as
    // well reaches the rows behind it.
    for (const char* sql : {"SELECT key, value FROM settings;", "SELECT key, value FROM settings ORDER BY rowid DESC;"}) {
      Statement scan(damaged, sql);
      while (scan.valid() && sqlite3_step(scan.stmt) == SQLITE_ROW) {
        if (sqlite3_column_type(scan.stmt, 0) != SQLITE_NULL) rows.try_emplace(scan.column(0), scan.column(1));
      }
    }
  }
  sqlite3_close_v2(damaged);
  // Pages SQLite cannot reach any more (under a lost root, say) may still hold rows.
  for (auto& [key, value] : salvageLeafRows(path_)) rows.try_emplace(key, std::move(value));
  return {rows.begin(), rows.end()};
}

void SettingsStore::setAside() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string aside = path_ + ".damaged-" + utcStamp();
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + utcStamp() + format("-%d", n);
  fs::rename(path_, aside, ec);
  if (ec) {
    log("settings store: could not move damaged \"%s\" aside: %s", path_.c_str(), ec.message().c_str());
    // Left in place, the damaged file would be opened again as the fresh store; its readable rows
    // are already in memory.
    fs::remove(path_, ec);
    return;
  }
  // The journal files belong to the damaged database, not to the fresh one.
  for (const char* suffix : {"-wal", "-shm"}) fs::rename(path_ + suffix, aside + suffix, ec);
  setAsidePath_ = aside;
  log("settings store: damaged file moved to \"%s\"", aside.c_str());
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (!select_) return fallback;
  select_->bind(1, key);
  std::optional<std::string> value;
  const int status = sqlite3_step(select_->stmt);
  // Copied before the reset, after which SQLite's text pointer is no longer valid.
  if (status == SQLITE_ROW) value = select_->column(0);
  // Damage found by a read is dealt with by the next write, as one found by a write.
  if (status != SQLITE_ROW && status != SQLITE_DONE && isDamage(sqlite3_extended_errcode(db_))) damageSeen_ = true;
  select_->reset();
  // A stored NULL reads as an empty string; the fallback is for a missing key or a failed read.
  return value.value_or(fallback);
}

bool SettingsStore::setString(const std::string& key, const std::string& value) { return setStrings({{key, value}}); }

bool SettingsStore::setStrings(const Values& values) {
  // Kept before the commit, so after a failure the next write or flush carries these values too.
  for (const auto& [key, value] : values) pending_.insert_or_assign(key, value);
  return commit();
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
  const std::string text = getString(key, {});
  return text.empty() ? fallback : parseLeadingInt(text);
}

bool SettingsStore::setInteger(const std::string& key, int value) { return setString(key, std::to_string(value)); }

std::map<std::string, std::string> SettingsStore::entries() const {
  std::map<std::string, std::string> out;
  if (db_) {
    Statement all(db_, "SELECT key, value FROM settings");
    while (all.valid() && sqlite3_step(all.stmt) == SQLITE_ROW) out.insert_or_assign(all.column(0), all.column(1));
  }
  // Laid over the stored rows, since pending values are newer.
  for (const auto& [key, value] : pending_) out.insert_or_assign(key, value);
  return out;
}

bool SettingsStore::flush() { return pending_.empty() || commit(); }

// Saves everything pending in one transaction, all or nothing. Needs a ReadWrite store, as it uses
// upsert_ unchecked.
bool SettingsStore::tryCommit() {
  const auto fail = [this](const Failure& failure) {
    rollbackIfOpen(db_);
    if (isDamage(failure.code) && !recovering_) {
      recoverFromDamage();
      // The recovery commits by itself; an empty pending_ shows that it worked.
      return pending_.empty();
    }
    noteProblem(failure);
    return false;
  };
  // IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway
  // through the rows.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(lastFailure(db_, path_));
  for (const auto& [key, value] : pending_) {
    upsert_->bind(1, key);
    upsert_->bind(2, value);
    const int status = sqlite3_step(upsert_->stmt);
    const Failure failure = status == SQLITE_DONE ? Failure{} : lastFailure(db_, path_);
    upsert_->reset();
    // The loop has to end here: recovery changes pending_, which is being walked, and destroys
    // upsert_.
    if (status != SQLITE_DONE) return fail(failure);
  }
  if (sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) return fail(lastFailure(db_, path_));
  pending_.clear();
  if (problem_ != Problem::None) log("settings store \"%s\": saving again", path_.c_str());
  problem_ = Problem::None;
  problemText_.clear();
  return true;
}

bool SettingsStore::commit() {
  if (access_ != Access::ReadWrite && !reopenWritable()) return false;
  if (damageSeen_) {
    // Cleared first, as recovery replaces the file the flag was about.
    damageSeen_ = false;
    recoverFromDamage();
    return pending_.empty();
  }
  return tryCommit();
}

bool SettingsStore::reopenWritable() {
  close();
  switch (openWritable()) {
    case Opening::Opened:
      contentsKnown_ = true;
      return true;
    case Opening::Damaged:
      recoverFromDamage();
      return access_ == Access::ReadWrite;
    case Opening::Unavailable:
      break;
  }
  close();
  std::error_code ec;
  // Read-only access brings back the stored values, yet nothing can be saved, so the result is
  // still false.
  if (fs::exists(path_, ec)) openReadOnly();
  return false;
}

}  // namespace engine
