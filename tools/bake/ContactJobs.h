// Turns the bake jobs of each group into one contact-sheet job, rebuilt only
// when something in its group changed.
#pragma once

#include "tools/bake/Job.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

std::vector<Job> contactJobs(const std::vector<Job>& jobs,
                             const std::map<std::string, std::string>& hashes,
                             const std::filesystem::path& contactDir);

}  // namespace bake
