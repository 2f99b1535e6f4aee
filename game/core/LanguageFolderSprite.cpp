/*
 * Swaps the shared search paths for the language folder around a piece of work;
 * spriteFromLanguageFolder uses this with a sprite's creation as the work.
 */
#include "game/core/LanguageFolderSprite.h"

#include "engine/io/FileUtils.h"
#include "game/core/Common.h"

namespace quillop {

void inLanguageFolder(const std::function<void()>& work) {
  engine::FileUtils& files = engine::FileUtils::shared();
  // This must be a copy taken before the next line replaces the paths.
  const std::vector<std::string> saved = files.getSearchPaths();
  files.setSearchPaths({Common::getLocalPath()});
  work();
  files.setSearchPaths(saved);
}

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file) {
  engine::RefPtr<engine::Sprite> sprite;
  inLanguageFolder([&] { sprite = engine::Sprite::create(file); });
  return sprite;
}

}  // namespace quillop
