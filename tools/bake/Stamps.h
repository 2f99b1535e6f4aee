// Per-output stamps: each job remembers the hash of everything it was made
// from (sources, settings, the baker itself), so an unchanged job is skipped,
// and how long it took.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// FNV-1a, 64 bits: fast and stable across runs and machines.
class Hasher {
public:
  void add(std::string_view bytes);
  void addFile(const std::filesystem::path& path);
  std::string hex() const;

private:
  uint64_t state_ = 0xcbf29ce484222325ull;
};

class StampStore {
public:
  explicit StampStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // True when the job's last stamp matches `hash` and all its outputs exist.
  bool upToDate(const std::string& job, const std::string& hash,
                const std::vector<std::filesystem::path>& outputs) const;
  // Also keeps how long the job took, so the next bake can start the longest first.
  void record(const std::string& job, const std::string& hash, double seconds) const;
  // Seconds the job took when it last ran; 0 when unknown.
  double lastSeconds(const std::string& job) const;

private:
  std::filesystem::path fileFor(const std::string& job) const;
  std::filesystem::path folder_;
};

}  // namespace bake
