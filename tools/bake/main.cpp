// The asset baker: reads assets/, writes the files the game loads and one
// contact sheet per group. Usage:
//   quillop-bake SOURCES OUTPUT CONTACT STAMPS [--jobs N]
#include "tools/bake/BakeError.h"
#include "tools/bake/Catalogue.h"
#include "tools/bake/ContactJobs.h"
#include "tools/bake/Files.h"
#include "tools/bake/JobRunner.h"
#include "tools/bake/OutputManifest.h"
#include "tools/bake/SourceScan.h"
#include "tools/bake/Stamps.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Returns 0 or 1 rather than throwing, so main can combine the results of both runs.
int report(const char* phase, const bake::RunReport& r) {
  std::printf("bake: %s: %d built, %d up to date", phase, r.built, r.skipped);
  // When there are no errors the format is just a line feed, and printf ignores the extra
  // argument.
  std::printf(r.errors.empty() ? "\n" : ", %zu failed\n", r.errors.size());
  for (const auto& e : r.errors) std::fprintf(stderr, "bake: error: %s\n", e.c_str());
  return r.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s SOURCES OUTPUT CONTACT STAMPS [--jobs N]\n", argv[0]);
    return 2;
  }
  // hardware_concurrency may return 0 when the count is unknown; max keeps at least one thread.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc >= 7 && std::string(argv[5]) == "--jobs") threads = static_cast<unsigned>(std::stoul(argv[6]));
  auto started = std::chrono::steady_clock::now();
  try {
    bake::BakePaths paths{argv[1], argv[2]};
    fs::path contactDir = argv[3];
    bake::StampStore stamps(argv[4]);
    bake::Hasher self;
    // On Linux this path leads to the running executable, so the digest given to both runs is
    // taken from the baker itself.
    self.addFile("/proc/self/exe");
    auto catalogue = bake::Catalogue::load((paths.sources / "catalogue.tsv").string());
    auto jobs = bake::scanSources(paths, catalogue);
    auto assets = bake::runJobs(jobs, stamps, self.hex(), threads);
    int status = report("assets", assets);
    // Needs the hashes from the asset run, so that run has to finish first. Job errors listed in
    // its report do not stop the contact sheets from being attempted.
    auto contactList = bake::contactJobs(jobs, assets.hashes, contactDir);
    auto contacts = bake::runJobs(contactList, stamps, self.hex(), threads);
    // The OR keeps an earlier failure: 1 from the assets and 0 from the sheets still exit with 1.
    status |= report("contact sheets", contacts);
    // Gathers the declared outputs of both job lists, whether a job was built, skipped or failed,
    // so files that were already up to date stay in the manifest.
    std::vector<fs::path> written;
    for (const auto* list : {&jobs, &contactList})
      for (const auto& job : *list) written.insert(written.end(), job.outputs.begin(), job.outputs.end());
    // A count of zero makes the condition false, and no line is printed.
    if (int removed = bake::replaceManifest(fs::path(argv[4]) / "outputs.txt", written))
      std::printf("bake: removed %d outputs whose sources are gone\n", removed);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("bake: %.2f s\n", seconds);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake: error: %s\n", e.what());
    return 1;
  }
}
