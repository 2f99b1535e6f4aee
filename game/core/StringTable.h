// The texts of one language: "LocalString.plist" from a language folder.
#pragma once

#include <string>

#include "engine/io/PlistValue.h"

namespace quillop {

// Reads a data file by its bare name with the language folder as the only
// search path, and puts the previous search paths back.
engine::PlistValue loadFromLanguageFolder(const std::string& folder, const std::string& file);

class StringTable {
 public:
  explicit StringTable(const std::string& languageFolder);
  // The text for the key; "" when the table has none.
  const std::string& text(const std::string& key) const;
  bool contains(const std::string& key) const { return table_.contains(key); }

 private:
  engine::PlistValue table_;
};

}  // namespace quillop
