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

struct WrappedText {
  std::vector<std::string> lines;
  bool splitsAWord = false;  // some word was wider than the line
};

// A limit of 0 or less only breaks at "\n". Spaces where a line breaks are dropped.
WrappedText wrapText(std::string_view text, float maxWidth, const MeasureText& measure);

}  // namespace engine
