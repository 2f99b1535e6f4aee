/*
 * Formats in two passes over the same arguments, one to measure and one to write.
 */
#include "engine/base/Format.h"

#include <cstdio>

namespace engine {

std::string formatV(const char* fmt, va_list args) {
  va_list copy;
  // Each pass uses up a va_list, so the measuring pass gets a copy.
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (needed <= 0) return {};
  std::string out(static_cast<size_t>(needed), '\0');
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = formatV(fmt, args);
  va_end(args);
  return out;
}

}  // namespace engine
