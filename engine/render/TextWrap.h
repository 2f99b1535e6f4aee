// Breaks text into lines no wider than a limit where the script allows it
// (LineBreaks.h): Latin and Korean at spaces, Chinese and Japanese between
// characters; a word longer than the line is split between characters, and
// "\n" always breaks.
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
