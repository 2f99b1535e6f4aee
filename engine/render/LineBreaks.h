// Where a line may break between two characters, by script: Latin and
// Korean only at spaces (a word stays whole), Chinese and Japanese between
// any two characters, except that closing punctuation never begins a line
// and opening punctuation never ends one.
#pragma once

namespace engine {

bool isBreakSpace(char32_t codePoint);

// True when a line may end after `before` and the next begin with `after`.
// Around spaces it is always true: the spaces themselves are dropped there.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
