/*
 * Creates and removes temporary data folders, and records them so that a fatal signal can remove
 * them too. makeTemporaryFolder() sets up the handlers on its first success and puts the path in a
 * free slot, which removeTemporaryFolder() clears again.
 */
#include "hosts/headless/runner/TemporaryFolders.h"

#include <ftw.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {
// Plain arrays: a signal handler reads them, so nothing may reallocate.
constexpr int kMostFolders = 32;
char folders[kMostFolders][PATH_MAX];

// Removes what it can and goes on with the rest.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  ::remove(path);
  return 0;
}

// FTW_DEPTH visits a folder after its contents, when remove() can delete it; FTW_PHYS does not
// follow symbolic links, so their targets stay.
void removeAll(const char* folder) { nftw(folder, removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

void removeFoldersAndDie(int signal) {
  for (auto& folder : folders) {
    if (folder[0] != '\0') removeAll(folder);
  }
  ::signal(signal, SIG_DFL);
  // With the default action restored, the process ends by the same signal, and its parent sees
  // that as the cause.
  raise(signal);
}

// Only where nobody else handles the signal already.
void cleanUpOnFatalSignals() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction cleanup {};
    cleanup.sa_handler = removeFoldersAndDie;
    sigemptyset(&cleanup.sa_mask);
    sigaction(signal, &cleanup, nullptr);
  }
}
}  // namespace

std::filesystem::path makeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillop-headless-XXXXXX").string();
  // mkdtemp() fills in the X's in place; the size test leaves room for the ending null in the copy
  // below.
  if (pattern.size() >= PATH_MAX || !mkdtemp(pattern.data())) throw ScriptError("cannot create a temporary data folder");
  cleanUpOnFatalSignals();
  for (auto& folder : folders) {
    if (folder[0] != '\0') continue;
    std::memcpy(folder, pattern.c_str(), pattern.size() + 1);
    break;
  }
  return pattern;
}

void removeTemporaryFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  // The slot is cleared after the removal, so a signal in between still finds the folder recorded.
  for (auto& folder : folders) {
    if (path == folder) folder[0] = '\0';
  }
}

}  // namespace headless
