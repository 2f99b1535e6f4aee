// A picture each language draws its own version of: made with the language
// folder as the only search path, then the previous search paths come back.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace quillop {

engine::RefPtr<engine::Sprite> spriteFromLanguageFolder(const std::string& file);

}  // namespace quillop
