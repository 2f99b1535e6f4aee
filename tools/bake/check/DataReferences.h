// What the baked data files ask of the other assets: each level's framework
// images (by the level's name and button count) and the score units the tally
// draws in abadi.fnt.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace check {

struct DataReferences {
  std::set<std::string> images;  // level_N_bg.png, level_N_icon.png, level_N_button_K.png
  std::set<char32_t> unitChars;     // every character of every score_unit
  std::vector<std::string> problems;
};

// Reads `<lang>.lproj/Levels.plist` in every language folder that has one.
DataReferences readDataReferences(const std::filesystem::path& baked);

// Characters a text .fnt file has glyphs for.
std::set<char32_t> fontChars(const std::filesystem::path& fnt);

}  // namespace check
