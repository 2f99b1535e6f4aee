/*
 * Decides which jobs need work, then runs them on a pool of threads. Hashing and the stamp check
 * happen first on the calling thread, which leaves a fixed, sorted list of pending indices.
 * Workers claim entries from that list through a shared counter, record a stamp after a successful
 * run, and share the error list under a mutex.
 */
#include "tools/bake/JobRunner.h"

#include "tools/bake/BakeError.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace bake {

RunReport runJobs(const std::vector<Job>& jobs, const StampStore& stamps, const std::string& salt,
                  unsigned threads) {
  RunReport report;
  std::vector<std::string> hashes(jobs.size());
  std::vector<size_t> pending;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // Output paths are hashed along with the inputs, so renaming an output changes the hash even
    // when no source did.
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
  // Longest first, by how long each took last time, so no long job starts
  // last and keeps one thread busy after the rest are done. Jobs never timed
  // go first, in their order.
  std::vector<double> took(jobs.size(), 0);
  for (size_t i : pending) took[i] = stamps.lastSeconds(jobs[i].id);
  std::stable_sort(pending.begin(), pending.end(), [&took](size_t a, size_t b) {
    const bool aUnknown = took[a] == 0, bUnknown = took[b] == 0;
    if (aUnknown != bUnknown) return aUnknown;
    return took[a] > took[b];
  });
  std::atomic<size_t> next{0};
  std::mutex errorsMutex;
  auto work = [&] {
    // The atomic increment hands each position to one worker; a worker stops once its number
    // passes the end of the list.
    for (size_t k; (k = next++) < pending.size();) {
      const Job& job = jobs[pending[k]];
      try {
        for (const auto& out : job.outputs) std::filesystem::create_directories(out.parent_path());
        const auto start = std::chrono::steady_clock::now();
        job.run();
        // Reached only if run() did not throw, so a failed job gets no new stamp here.
        stamps.record(job.id, hashes[pending[k]],
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      } catch (const std::exception& e) {
        std::lock_guard lock(errorsMutex);
        report.errors.push_back(job.id + ": " + e.what());
      }
    }
  };
  {
    // Leaving this block joins the threads, which is why the report can be read below without the
    // lock.
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(work);
  }
  // A failed job adds one error, so 5 pending jobs with 2 errors count as 3 built.
  report.built = static_cast<int>(pending.size() - report.errors.size());
  return report;
}

}  // namespace bake
