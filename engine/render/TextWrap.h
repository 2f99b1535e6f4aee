// Breaks text into lines no wider than a limit: Latin text at spaces (a word
// longer than the line is split between characters), Chinese, Japanese and
// Korean between any two characters, and always at "\n".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Width in pixels of a piece of UTF-8 text.
using MeasureText = std::function<float(std::string_view)>;

// A limit of 0 or less only breaks at "\n". Spaces where a line breaks are dropped.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, const MeasureText& measure);

}  // namespace engine
