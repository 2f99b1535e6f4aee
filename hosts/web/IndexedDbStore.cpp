// The settings store in a browser: the values live in IndexedDB, read into
// memory before the game starts (store.js) and written through one
// transaction per set with strict durability. A set returns as soon as its
// transaction is under way; the page's frame loop neither steps nor draws
// until IndexedDB reports it on disk, so nothing the player sees follows a
// save that is not yet durable. A write the browser refuses stays in memory
// and goes again with the next one; flush() reads the outcome.
#include <emscripten.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/SettingsStore.h"

namespace engine {

// Unused here: the header's statements belong to the SQLite back end.
struct SettingsStore::Statement {};

namespace {

std::unique_ptr<SettingsStore>& sharedStore() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

// clang-format off
EM_JS(int, quillop_store_state, (), { return QuillopStore.stateCode(); });
EM_JS(char*, quillop_store_reason, (), { return allocateUTF8(QuillopStore.reason()); });
EM_JS(int, quillop_store_count, (), { return QuillopStore.count(); });
EM_JS(char*, quillop_store_key, (int i), { return allocateUTF8(QuillopStore.keyAt(i)); });
EM_JS(char*, quillop_store_value, (int i), { return allocateUTF8(QuillopStore.valueAt(i)); });
EM_JS(void, quillop_store_put, (const char* key, const char* value), {
  QuillopStore.put(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(int, quillop_store_commit, (), { return QuillopStore.commit(); });
EM_JS(int, quillop_store_problem, (), { return QuillopStore.problemCode(); });
// clang-format on

std::string takeString(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// store.js's codes, in the order of SettingsStore::Problem.
SettingsStore::Problem problemFromCode(int code) {
  switch (code) {
    case 1: return SettingsStore::Problem::DiskFull;
    case 2: return SettingsStore::Problem::NoPermission;
    case 3: return SettingsStore::Problem::Other;
    default: return SettingsStore::Problem::None;
  }
}

}  // namespace

SettingsStore& SettingsStore::shared() {
  auto& store = sharedStore();
  if (!store) store = std::make_unique<SettingsStore>("indexeddb:quillop/settings");
  return *store;
}

void SettingsStore::useFolder(std::string) { sharedStore().reset(); }

// In a browser, pending_ holds every value: the durable copy is the browser's.
SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
  static int opened = 0;
  serial_ = ++opened;
  const int count = quillop_store_count();
  for (int i = 0; i < count; ++i) pending_.insert_or_assign(takeString(quillop_store_key(i)), takeString(quillop_store_value(i)));
  // 0: open; 1: damaged, salvaged into a fresh database; 2: no IndexedDB.
  switch (quillop_store_state()) {
    case 0:
      access_ = Access::ReadWrite;
      break;
    case 1:
      access_ = Access::ReadWrite;
      salvagedCount_ = count;
      setAsidePath_ = "indexeddb:quillop/settings (damaged, cleared)";
      break;
    default:
      access_ = Access::MemoryOnly;
      problem_ = Problem::Other;
      problemText_ = takeString(quillop_store_reason());
      log("settings store: %s; this session's settings stay in memory", problemText_.c_str());
      break;
  }
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
  const auto it = pending_.find(key);
  return it == pending_.end() ? fallback : it->second;
}

bool SettingsStore::setString(const std::string& key, const std::string& value) { return setStrings({{key, value}}); }

bool SettingsStore::setStrings(const Values& values) {
  for (const auto& [key, value] : values) {
    pending_.insert_or_assign(key, value);
    quillop_store_put(key.c_str(), value.c_str());
  }
  if (access_ != Access::ReadWrite) return false;
  return quillop_store_commit() != 0 && flush();
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
  const std::string text = getString(key, {});
  return text.empty() ? fallback : parseLeadingInt(text);
}

bool SettingsStore::setInteger(const std::string& key, int value) { return setString(key, std::to_string(value)); }

std::map<std::string, std::string> SettingsStore::entries() const { return pending_; }

bool SettingsStore::flush() {
  if (access_ != Access::ReadWrite) return false;
  const Problem now = problemFromCode(quillop_store_problem());
  if (now != problem_) {
    problem_ = now;
    problemText_ = now == Problem::None ? "" : takeString(quillop_store_reason());
    if (now == Problem::None) {
      log("settings store: saving again");
    } else {
      log("settings store: cannot save: %s", problemText_.c_str());
    }
  }
  return problem_ == Problem::None;
}

}  // namespace engine
