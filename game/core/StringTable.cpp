/*
 * Reads a language's text table once, at construction, and answers lookups from memory.
 */
#include "game/core/StringTable.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace quillop {

engine::PlistValue loadFromLanguageFolder(const std::string& folder, const std::string& file) {
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::vector<std::string> saved = files.getSearchPaths();
  // The search paths are shared by the whole program, so they are narrowed for this one load only;
  // otherwise a file of the same name in another folder could be found first.
  files.setSearchPaths({folder});
  engine::PlistResult result = engine::loadPropertyList(file);
  files.setSearchPaths(saved);
  return result.root;
}

StringTable::StringTable(const std::string& languageFolder)
    : table_(loadFromLanguageFolder(languageFolder, "LocalString.plist")) {}

const std::string& StringTable::text(const std::string& key) const {
  const engine::PlistValue& value = table_[key];
  if (value.isNone()) engine::log("no text for \"%s\"", key.c_str());
  return value.asString();
}

}  // namespace quillop
