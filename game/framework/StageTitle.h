// What the title and instruction cards call the round being played: the
// stage number, or during a party the round of the party.
#pragma once

#include <string>

namespace quillop {

std::string stageTitle();

}  // namespace quillop
