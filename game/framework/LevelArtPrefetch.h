// Starts decoding the pictures a mini-game and its instruction card will show,
// on the texture cache's decode thread, while the title card plays: its art
// ("level_" + name + "_*" images) and the art every mini-game shares.
#pragma once

#include <string>

namespace quillop {

void prefetchLevelArt(const std::string& levelName);

}  // namespace quillop
