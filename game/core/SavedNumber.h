// Saved counters ("coin_count", "key_count", the arcade counters) read and
// written as whole numbers in "%d" text. They are checked where they are
// read: text that is not a plain count that fits an int (damaged, negative,
// absurdly long) reads as 0, so it is never drawn or used raw.
#pragma once

#include <string>

#include "engine/base/Format.h"
#include "game/core/Common.h"

namespace quillop {

// The count in the text: 0 for "" and for anything but 1 to 10 digits up to INT_MAX.
int countFromText(const std::string& text);

// The text itself when it is a count (or ""), else "0": what a balance label shows.
std::string countText(const std::string& text);

inline int getIntByKey(const std::string& key) { return countFromText(Common::getDataByKey(key)); }

inline void saveIntByKey(const std::string& key, int value) {
  Common::saveDataByKeyValue(key, engine::format("%d", value));
}

// count + amount, held between 0 and INT_MAX instead of wrapping.
int addToCount(int count, int amount);

}  // namespace quillop
