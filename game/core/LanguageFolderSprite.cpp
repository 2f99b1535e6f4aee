#include "game/core/LanguageFolderSprite.h"

#include "engine/io/FileUtils.h"
#include "game/core/Common.h"

namespace quillop {

LanguageFolderSearch::LanguageFolderSearch() : saved_(engine::FileUtils::shared().getSearchPaths()) {
  engine::FileUtils::shared().setSearchPaths({Common::getLocalPath()});
}

LanguageFolderSearch::~LanguageFolderSearch() { engine::FileUtils::shared().setSearchPaths(saved_); }

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file) {
  const LanguageFolderSearch inLanguageFolder;
  return engine::Sprite::create(file);
}

}  // namespace quillop
