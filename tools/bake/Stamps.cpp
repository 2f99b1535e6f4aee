/*
 * Folds bytes and whole files into one running 64-bit hash, and keeps a small text file per job.
 * record writes two lines there, the hash and the duration; upToDate reads back the first and
 * lastSeconds the second. Nothing is cached in memory, so each question opens the file again.
 */
#include "tools/bake/Stamps.h"

#include "tools/bake/Files.h"

#include <cstdio>
#include <fstream>

namespace bake {

void Hasher::add(std::string_view bytes) {
  for (unsigned char c : bytes) {
    state_ ^= c;
    state_ *= 0x100000001b3ull;
  }
  // A length marker keeps ("ab","c") and ("a","bc") apart.
  state_ ^= bytes.size();
  state_ *= 0x100000001b3ull;
}

void Hasher::addFile(const std::filesystem::path& path) {
  // The path is hashed along with the content, so a renamed file changes the result even when its
  // bytes do not.
  add(path.generic_string());
  add(readText(path));
}

std::string Hasher::hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(state_));
  return text;
}

std::filesystem::path StampStore::fileFor(const std::string& job) const {
  std::string name;
  for (char c : job) name += isSafeAssetName(std::string(1, c)) ? c : '_';
  return folder_ / (name + ".stamp");
}

bool StampStore::upToDate(const std::string& job, const std::string& hash,
                          const std::vector<std::filesystem::path>& outputs) const {
  std::ifstream in(fileFor(job));
  std::string recorded;
  // A missing or empty stamp fails the read and counts as out of date.
  if (!(in >> recorded) || recorded != hash) return false;
  for (const auto& out : outputs)
    if (!std::filesystem::exists(out)) return false;
  return true;
}

void StampStore::record(const std::string& job, const std::string& hash, double seconds) const {
  char took[32];
  std::snprintf(took, sizeof took, "%.9g", seconds);
  writeText(fileFor(job), hash + "\n" + took + "\n");
}

double StampStore::lastSeconds(const std::string& job) const {
  std::ifstream in(fileFor(job));
  std::string hash;
  double seconds = 0;
  // Zero, negative and unreadable durations all come back as 0, the value for unknown.
  if (!(in >> hash >> seconds) || !(seconds > 0)) return 0;
  return seconds;
}

}  // namespace bake
