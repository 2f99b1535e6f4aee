// Walks the asset source tree and turns every source into a bake job, in the
// layout assets/README.md documents.
#pragma once

#include "tools/bake/Catalogue.h"
#include "tools/bake/Job.h"

#include <filesystem>
#include <vector>

namespace bake {

struct BakePaths {
  std::filesystem::path sources;  // assets/
  std::filesystem::path output;   // build/assets/
};

// Throws BakeError for a source whose name or layout breaks the rules.
std::vector<Job> scanSources(const BakePaths& paths, const Catalogue& catalogue);

// The contact group of an output name: "level_N" for a level's own art, else "ui".
std::string groupOf(const std::string& name);

}  // namespace bake
