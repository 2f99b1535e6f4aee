#include "tools/bake/JobRunner.h"

#include "tools/bake/BakeError.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace bake {

RunReport runJobs(const std::vector<Job>& jobs, const StampStore& stamps, const std::string& salt,
                  unsigned threads) {
  RunReport report;
  std::vector<std::string> hashes(jobs.size());
  std::vector<size_t> pending;
  for (size_t i = 0; i < jobs.size(); ++i) {
    Hasher h;
    h.add(salt);
    h.add(jobs[i].id);
    h.add(jobs[i].settings);
    for (const auto& in : jobs[i].inputs) h.addFile(in);
    for (const auto& out : jobs[i].outputs) h.add(out.generic_string());
    hashes[i] = h.hex();
    report.hashes[jobs[i].id] = hashes[i];
    if (stamps.upToDate(jobs[i].id, hashes[i], jobs[i].outputs)) ++report.skipped;
    else pending.push_back(i);
  }
  std::atomic<size_t> next{0};
  std::mutex errorsMutex;
  auto work = [&] {
    for (size_t k; (k = next++) < pending.size();) {
      const Job& job = jobs[pending[k]];
      try {
        for (const auto& out : job.outputs) std::filesystem::create_directories(out.parent_path());
        job.run();
        stamps.record(job.id, hashes[pending[k]]);
      } catch (const std::exception& e) {
        std::lock_guard lock(errorsMutex);
        report.errors.push_back(job.id + ": " + e.what());
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(work);
  }
  report.built = static_cast<int>(pending.size() - report.errors.size());
  return report;
}

}  // namespace bake
