// A run's temporary data folder goes away with the process even when the
// process is stopped by a signal or crashes, not only when the run returns.
#include "hosts/headless/runner/TemporaryFolders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace headless::testing {
namespace {
namespace fs = std::filesystem;

class TemporaryFoldersTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    parent = fs::temp_directory_path() / ("quillop-tmp-" + std::to_string(::getpid()));
    fs::create_directories(parent);
  }
  void TearDown() override { fs::remove_all(parent); }
  fs::path parent;
};

TEST_P(TemporaryFoldersTest, AreRemovedWhenTheProcessDiesOfASignal) {
  const int signal = GetParam();
#if defined(__SANITIZE_ADDRESS__)
  if (signal == SIGSEGV) GTEST_SKIP() << "AddressSanitizer keeps SIGSEGV for its own report";
#endif
  // The child sends one byte once its files exist. Without this handshake the signal could arrive
  // before there was anything to remove.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    // Set in the child alone, to bring its folder under the directory that the parent looks
    // through afterwards.
    setenv("TMPDIR", parent.c_str(), 1);
    const fs::path folder = makeTemporaryFolder();
    std::ofstream(folder / "settings.sqlite") << "data";
    fs::create_directories(folder / "inner");
    std::ofstream(folder / "inner" / "share.jpg") << "picture";
    if (::write(ready[1], "x", 1) != 1) _exit(1);
    // A crash comes from inside the process, so the child raises this one itself; the other
    // signals are sent by the parent while the child sits in pause.
    if (signal == SIGSEGV) raise(SIGSEGV);
    pause();
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  if (signal != SIGSEGV) kill(child, signal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Cleaning up must not turn the death into a normal exit: the parent still has to see the
  // original signal as the cause.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
  EXPECT_TRUE(fs::is_empty(parent)) << fs::directory_iterator(parent)->path();
}

INSTANTIATE_TEST_SUITE_P(Signals, TemporaryFoldersTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP, SIGSEGV));

TEST(TemporaryFolders, ARemovedFolderIsGoneWithItsFiles) {
  const fs::path folder = makeTemporaryFolder();
  std::ofstream(folder / "settings.sqlite") << "data";
  removeTemporaryFolder(folder);
  EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace headless::testing
