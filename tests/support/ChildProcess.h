// Running part of a test in a forked child, for what a test process cannot
// undo in itself: a file-size limit that makes every write past it fail (a
// full disk), or giving up root so that folder permissions hold. The child
// reports back as text through a pipe; the parent checks the report.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace quillop::testing {

// The uid and gid a root test process drops to.
inline constexpr uid_t kNobody = 65534;

// What `body` returned in the child, or "child died" when it did not finish.
inline std::string reportFromChild(const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const std::string report = body();
    const ssize_t written = write(ends[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? report : "child died: " + report;
}

// Writes reaching past `bytes` into any file fail as on a full disk.
inline void limitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Space is free again.
inline void liftFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Root ignores folder permissions: the folder is handed to "nobody", whom
// the child then becomes. True when permissions will hold in the child.
inline bool handFolderToChild(const std::filesystem::path& folder) {
  if (geteuid() != 0) return true;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return false;
  }
  // Every folder above must let "nobody" through.
  for (auto at = folder; !at.empty() && at != at.root_path(); at = at.parent_path()) {
    if (at == folder && lchown(at.c_str(), kNobody, kNobody) != 0) return false;
    if (at != folder && (std::filesystem::status(at).permissions() & std::filesystem::perms::others_exec) ==
                            std::filesystem::perms::none) {
      return false;
    }
  }
  return true;
}

// In the child: stop being root, so permissions apply.
inline bool becomeUnprivileged() {
  if (geteuid() != 0) return true;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace quillop::testing
