// Saved data and texts. Every saved key and value is stored as Base64 text
// and committed at once; texts come from the device language's folder. A
// write that does not reach the disk is kept for the session and the player
// is told that progress cannot be saved.
#pragma once

#include <string>

namespace quillop {

class Common {
 public:
  // Writes that belong together: while one is open, saves are held (and read
  // back at once) and the outermost one commits them all in one transaction
  // when it ends, so a kill or a failed write leaves all of them or none.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  // Stores the value under the key, both Base64-encoded; on disk when it
  // returns (or, inside a batch, when the batch ends).
  static void saveDataByKeyValue(const char* key, const std::string& value);
  static void saveDataByKeyValue(const std::string& key, const std::string& value) {
    saveDataByKeyValue(key.c_str(), value);
  }
  // The value saved under the key, or "" when there is none.
  static std::string getDataByKey(const char* key);
  static std::string getDataByKey(const std::string& key) { return getDataByKey(key.c_str()); }

  // False when a store file exists that could not be read, so an absent key
  // does not mean the player never had it (no first-launch grant then).
  static bool savedDataIsKnown();
  // Tells the player now when progress cannot be saved (a store opened
  // read-only at start, say); writes tell by themselves.
  static void tellIfSavingFails();

  // The plain integer "soundSwitch" (1 on, 0 off), committed at once.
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
