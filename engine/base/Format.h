// printf-style formatting into a std::string. The engine never changes the C
// locale, so "%f" always writes "." as the decimal point.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatV(const char* fmt, va_list args);

}  // namespace engine
