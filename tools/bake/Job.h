// One unit of baking work: the sources and settings it is made from (hashed
// into its stamp), the files it writes, and the contact-sheet group they join.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Job {
  std::string id;                            // unique, names the stamp
  std::string group;                         // contact sheet: ui, fonts, lang, level_N; "" = none
  std::vector<std::filesystem::path> inputs; // files whose bytes go into the hash
  std::string settings;                      // text that goes into the hash (catalogue row…)
  std::vector<std::filesystem::path> outputs;
  std::function<void()> run;
};

}  // namespace bake
