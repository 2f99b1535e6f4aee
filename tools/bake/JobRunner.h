// Runs bake jobs on worker threads, skipping every job whose stamp still
// matches; a failed job reports its error and leaves no stamp behind.
#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/Stamps.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

struct RunReport {
  int built = 0, skipped = 0;
  std::vector<std::string> errors;
  std::map<std::string, std::string> hashes;  // job id -> input hash
};

// `salt` goes into every hash (the baker's own identity).
RunReport runJobs(const std::vector<Job>& jobs, const StampStore& stamps, const std::string& salt,
                  unsigned threads);

}  // namespace bake
