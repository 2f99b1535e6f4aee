// Numbers read from text the C library's way, whatever the process locale:
// leading white space and a sign are allowed, reading stops at the first
// character that does not fit, and text with no number reads as 0.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Out-of-range values clamp to the int range.
int parseLeadingInt(const std::string& text);
// `consumed`, when given, receives how many characters the number took.
double parseLeadingDouble(const std::string& text, size_t* consumed = nullptr);

}  // namespace engine
