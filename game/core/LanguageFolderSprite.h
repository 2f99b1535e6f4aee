// Pictures each language draws its own version of: made or loaded with the
// language folder as the only search path, then the previous search paths
// come back.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace quillop {

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file);
// Runs `work` (a sheet's loading, say) while only the language folder is searched.
void inLanguageFolder(const std::function<void()>& work);

}  // namespace quillop
