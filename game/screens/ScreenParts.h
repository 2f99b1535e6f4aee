// The piece the screens share beyond the level kit's sprite descriptions
// (game/framework/SpriteDef.h): a button whose normal and pressed picture
// are the same file.
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace quillop {

engine::RefPtr<engine::MenuItem> imageButton(const std::string& image, engine::Vec2 position, engine::MenuCallback onTap);

}  // namespace quillop
