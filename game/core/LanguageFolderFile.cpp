/*
 * Looks for the language's copy at each call; the fallback name is returned without checking that
 * it exists.
 */
#include "game/core/LanguageFolderFile.h"

#include "engine/io/FileUtils.h"
#include "game/core/Common.h"

namespace quillop {

std::string languageFolderFile(const std::string& file) {
  const std::string own = Common::getLocalPath() + file;
  return engine::FileUtils::shared().isFileExist(own) ? own : file;
}

}  // namespace quillop
