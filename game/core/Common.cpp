/*
 * Reads and writes saved strings in the settings store and picks texts by device language. Writes
 * pass through holdOrCommit, which parks them in the open batch or commits them at once; reads
 * pass through storedValue, which asks the batch before the store. Keys and values of
 * saveDataByKeyValue are encoded before they get there, while the sound switch goes through as
 * plain text. All batches share one process-wide OpenBatch.
 */
#include "game/core/Common.h"

#include <map>

#include "engine/base/DeviceLanguage.h"
#include "engine/base/NumberText.h"
#include "engine/io/SettingsStore.h"
#include "game/core/Base64.h"
#include "game/core/SaveProblemNotice.h"
#include "game/core/SavedKeys.h"
#include "game/core/StringTable.h"

namespace quillop {

namespace {
// The open batches (nested ones join the outermost) and what they hold, encoded.
struct OpenBatch {
  int depth = 0;
  std::map<std::string, std::string> values;
};
OpenBatch& openBatch() {
  static OpenBatch batch;
  return batch;
}

std::string storedKey(const char* key) { return saveData(std::string(key) + Common::uniqueIdentifier); }

void commitNow(const engine::SettingsStore::Values& values) {
  engine::SettingsStore& store = engine::SettingsStore::shared();
  store.setStrings(values);
  noticeSaving(store);
}

// Keys and values as the store holds them.
void holdOrCommit(const std::string& key, const std::string& value) {
  OpenBatch& batch = openBatch();
  if (batch.depth > 0) {
    // A later write to the same key replaces the held one, so only the last value is committed.
    batch.values.insert_or_assign(key, value);
    return;
  }
  commitNow({{key, value}});
}

std::string storedValue(const std::string& key) {
  const OpenBatch& batch = openBatch();
  if (auto held = batch.values.find(key); held != batch.values.end()) return held->second;
  return engine::SettingsStore::shared().getString(key);
}
}  // namespace

const std::string Common::uniqueIdentifier;

Common::SaveBatch::SaveBatch() { ++openBatch().depth; }

Common::SaveBatch::~SaveBatch() {
  OpenBatch& batch = openBatch();
  // An inner batch only lowers the depth, say from 2 to 1; the outermost brings it to 0 and
  // commits.
  if (--batch.depth > 0) return;
  const engine::SettingsStore::Values values(batch.values.begin(), batch.values.end());
  // The values were copied out above, so the next batch starts empty.
  batch.values.clear();
  if (!values.empty()) commitNow(values);
}

void Common::saveDataByKeyValue(const char* key, const std::string& value) {
  holdOrCommit(storedKey(key), saveData(value));
}

std::string Common::getDataByKey(const char* key) { return parseData(storedValue(storedKey(key))); }

bool Common::savedDataIsKnown() { return engine::SettingsStore::shared().contentsKnown(); }

void Common::tellIfSavingFails() { noticeSaving(engine::SettingsStore::shared()); }

int Common::getSoundSwitch() { return engine::parseLeadingInt(storedValue(keys::kSoundSwitch)); }

void Common::setSoundSwitch(int on) { holdOrCommit(keys::kSoundSwitch, std::to_string(on)); }

// The trailing slash lets callers append a file name directly; any language without its own case
// gets the English folder.
std::string languageFolder(int deviceLanguage) {
  switch (deviceLanguage) {
    case engine::kLanguageChinese: return "zh-Hans.lproj/";
    case engine::kLanguageKorean: return "ko.lproj/";
    case engine::kLanguageJapanese: return "ja.lproj/";
    default: return "en.lproj/";
  }
}

std::string Common::getLocalPath() { return languageFolder(engine::getDeviceLanguage()); }

const std::string& Common::getLocalString(const std::string& key) {
  // The folder is chosen at the first call; a later change of the device language does not reach
  // this table.
  static const StringTable table(getLocalPath());
  return table.text(key);
}

}  // namespace quillop
