#include "engine/io/SettingsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"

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
}  // namespace

// A prepared statement with bound parameters only; reset after every use.
struct SettingsStore::Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  bool valid() const { return stmt != nullptr; }
  void bind(int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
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

void SettingsStore::useFolder(std::string folder) {
  sharedStore().reset();
  sharedFolder() = std::move(folder);
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  switch (open()) {
    case Opening::Opened:
      return;
    case Opening::Damaged:
      log("settings store \"%s\" is damaged: %s", path_.c_str(), errorText().c_str());
      close();
      setAside();
      if (open() == Opening::Opened) {
        log("settings store: started a fresh store at \"%s\"", path_.c_str());
        return;
      }
      break;
    case Opening::Unavailable:
      break;
  }
  openInMemory();
}

SettingsStore::~SettingsStore() {
  flush();
  close();
}

SettingsStore::Opening SettingsStore::open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return Opening::Unavailable;
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  // Only a file SQLite calls damaged is set aside; a busy or unreachable one is left alone.
  const auto failed = [this] {
    const int code = sqlite3_errcode(db_);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Opening::Damaged : Opening::Unavailable;
  };
  // FULL syncs the WAL on every commit, so a committed set survives power loss too.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT);";
  if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return failed();

  const auto check = firstValue(db_, "PRAGMA quick_check;");
  if (!check) return failed();
  if (*check != "ok") return Opening::Damaged;
  // Only our own table: a file carrying triggers or views could run SQL of its
  // own on every set.
  const char* foreignObjects =
      "SELECT count(*) FROM sqlite_master WHERE NOT ((type = 'table' AND name = 'settings') OR "
      "(type = 'index' AND name = 'sqlite_autoindex_settings_1'));";
  if (firstValue(db_, foreignObjects) != "0") return Opening::Damaged;

  // A table of that name with other columns or no primary key fails here.
  select_ = std::make_unique<Statement>(db_, "SELECT value FROM settings WHERE key = ?1;");
  upsert_ = std::make_unique<Statement>(
      db_, "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value;");
  return select_->valid() && upsert_->valid() ? Opening::Opened : Opening::Damaged;
}

void SettingsStore::openInMemory() {
  log("settings store: cannot use \"%s\" (%s); this session's settings stay in memory", path_.c_str(),
      errorText().c_str());
  close();
  path_ = ":memory:";
  open();
}

std::string SettingsStore::errorText() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

void SettingsStore::close() {
  select_.reset();
  upsert_.reset();
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SettingsStore::setAside() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::string aside = path_ + ".damaged-" + utcStamp();
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + utcStamp() + format("-%d", n);
  fs::rename(path_, aside, ec);
  if (ec) {
    log("settings store: could not move damaged \"%s\" aside: %s", path_.c_str(), ec.message().c_str());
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
  if (sqlite3_step(select_->stmt) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_->stmt, 0));
    value.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_->stmt, 0)));
  }
  select_->reset();
  return value.value_or(fallback);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
  pending_.insert_or_assign(key, value);
  commit();
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
  const std::string text = getString(key, {});
  return text.empty() ? fallback : parseLeadingInt(text);
}

void SettingsStore::setInteger(const std::string& key, int value) { pending_.insert_or_assign(key, std::to_string(value)); }

std::map<std::string, std::string> SettingsStore::entries() const {
  std::map<std::string, std::string> out;
  if (db_) {
    Statement all(db_, "SELECT key, value FROM settings");
    while (all.valid() && sqlite3_step(all.stmt) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 0));
      const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(all.stmt, 1));
      out.insert_or_assign(key ? key : "", value ? value : "");
    }
  }
  for (const auto& [key, value] : pending_) out.insert_or_assign(key, value);
  return out;
}

void SettingsStore::flush() {
  if (!pending_.empty()) commit();
}

bool SettingsStore::tryCommit() {
  if (!upsert_ || sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const auto& [key, value] : pending_) {
    upsert_->bind(1, key);
    upsert_->bind(2, value);
    const int status = sqlite3_step(upsert_->stmt);
    upsert_->reset();
    if (status != SQLITE_DONE) {
      sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
    return false;
  }
  pending_.clear();
  return true;
}

void SettingsStore::commit() {
  if (tryCommit()) return;
  const int code = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
  log("settings store \"%s\": commit failed: %s", path_.c_str(), errorText().c_str());
  // The file went bad under us: keep what we know in a fresh store.
  if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return;
  close();
  setAside();
  if (open() != Opening::Opened) openInMemory();
  if (!tryCommit()) log("settings store \"%s\": values kept in memory only", path_.c_str());
}

}  // namespace engine
