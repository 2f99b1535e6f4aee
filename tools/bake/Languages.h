// The language folders of the asset root, one per language the game ships.
#pragma once

namespace bake {

inline constexpr const char* kLanguageFolders[] = {"en.lproj", "zh-Hans.lproj", "ko.lproj", "ja.lproj"};

}  // namespace bake
