#include "game/core/LanguageFolderSprite.h"

#include "engine/io/FileUtils.h"
#include "game/core/Common.h"

namespace quillop {

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file) {
  engine::FileUtils& files = engine::FileUtils::shared();
  const std::vector<std::string> saved = files.getSearchPaths();
  files.setSearchPaths({Common::getLocalPath()});
  auto sprite = engine::Sprite::create(file);
  files.setSearchPaths(saved);
  return sprite;
}

}  // namespace quillop
