/*
 * Turns saved text into counts and adds to counts without wrapping.
 */
#include "game/core/SavedNumber.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quillop {

int countFromText(const std::string& text) {
  // INT_MAX has 10 digits, so longer text cannot fit, and the sum below stays far inside 64 bits:
  // "9999999999" gets through the loop and then reads as 0.
  constexpr size_t kMostDigits = 10;
  if (text.empty() || text.size() > kMostDigits) return 0;
  int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value > INT_MAX ? 0 : static_cast<int>(value);
}

std::string countText(const std::string& text) {
  return text.empty() || text == "0" || countFromText(text) > 0 ? text : "0";
}

int addToCount(int count, int amount) {
  const int64_t sum = static_cast<int64_t>(count) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
}

}  // namespace quillop
