// The normal end of a round: the tally screen with the round's result text,
// or, during a party turn, the party's receiver.
#pragma once

#include <string>

namespace quillop {

// Replaces the running scene with the tally for `result` (the mini-game's own
// result format, for example "%d" of its score).
void showTally(const std::string& result);

}  // namespace quillop
