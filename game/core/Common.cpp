#include "game/core/Common.h"

#include "engine/base/DeviceLanguage.h"
#include "engine/io/SettingsStore.h"
#include "game/core/Base64.h"
#include "game/core/SavedKeys.h"
#include "game/core/StringTable.h"

namespace quillop {

const std::string Common::uniqueIdentifier;

void Common::saveDataByKeyValue(const char* key, const std::string& value) {
  engine::SettingsStore& store = engine::SettingsStore::shared();
  store.setString(saveData(std::string(key) + uniqueIdentifier), saveData(value));
  store.flush();
}

std::string Common::getDataByKey(const char* key) {
  return parseData(engine::SettingsStore::shared().getString(saveData(std::string(key) + uniqueIdentifier)));
}

int Common::getSoundSwitch() { return engine::SettingsStore::shared().getInteger(keys::kSoundSwitch); }

void Common::setSoundSwitch(int on) { engine::SettingsStore::shared().setInteger(keys::kSoundSwitch, on); }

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
  static const StringTable table(getLocalPath());
  return table.text(key);
}

}  // namespace quillop
