// Pictures each language draws its own version of: while a
// LanguageFolderSearch lives, files are looked up in the language folder
// only; the previous search paths come back when it ends.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace quillop {

class LanguageFolderSearch {
 public:
  LanguageFolderSearch();
  ~LanguageFolderSearch();
  LanguageFolderSearch(const LanguageFolderSearch&) = delete;
  LanguageFolderSearch& operator=(const LanguageFolderSearch&) = delete;

 private:
  std::vector<std::string> saved_;
};

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file);

}  // namespace quillop
