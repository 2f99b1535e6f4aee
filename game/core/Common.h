// Saved data and texts. Every saved key and value is stored as Base64 text
// and committed at once; texts come from the device language's folder.
#pragma once

#include <string>

namespace quillop {

class Common {
 public:
  // Stores the value under the key, both Base64-encoded; on disk when it returns.
  static void saveDataByKeyValue(const char* key, const std::string& value);
  static void saveDataByKeyValue(const std::string& key, const std::string& value) {
    saveDataByKeyValue(key.c_str(), value);
  }
  // The value saved under the key, or "" when there is none.
  static std::string getDataByKey(const char* key);
  static std::string getDataByKey(const std::string& key) { return getDataByKey(key.c_str()); }

  // The plain integer "soundSwitch" (1 on, 0 off), written with the next commit.
  static int getSoundSwitch();
  static void setSoundSwitch(int on);

  // "en.lproj/", "zh-Hans.lproj/", "ko.lproj/" or "ja.lproj/" for the device language.
  static std::string getLocalPath();
  // From the string table, read once per process.
  static const std::string& getLocalString(const std::string& key);

  // Appended to every key before encoding; empty.
  static const std::string uniqueIdentifier;
};

// The language folder for a device language code.
std::string languageFolder(int deviceLanguage);

}  // namespace quillop
