/*
 * Runs small jobs through runJobs with a stamp store in a temporary folder, and checks which ones
 * run, which are skipped and in what order they start. The fixture's bake() makes the same job
 * anew each time, so only the files, the stamps and the salt decide whether it runs again.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/JobRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// One job copying a source to an output, counting how often it really runs.
class IncrementalBake : public ::testing::Test {
protected:
  // Declared first because the paths and the stamp store below are built from it; it is also
  // destroyed last.
  baketest::TempFolder folder;
  std::filesystem::path source = folder.path() / "a.svg", output = folder.path() / "out" / "a.png";
  bake::StampStore stamps{folder.path() / "stamps"};
  // Atomic because the job may run on a worker thread.
  std::atomic<int> runs{0};
  bool fail = false;

  void SetUp() override { bake::writeText(source, "one"); }

  bake::RunReport bake(const std::string& salt = "v1") {
    bake::Job job{"image a.png", "ui", {source}, "", {output}, [this] {
                    // Counted before the failure, so a failed attempt is a run too.
                    ++runs;
                    if (fail) throw std::runtime_error("broken source");
                    bake::writeText(output, bake::readText(source));
                  }};
    return bake::runJobs({job}, stamps, salt, 4);
  }
};

TEST_F(IncrementalBake, SecondBakeOfAnUnchangedTreeDoesNothing) {
  EXPECT_EQ(bake().built, 1);
  auto again = bake();
  EXPECT_EQ(again.built, 0);
  EXPECT_EQ(again.skipped, 1);
  EXPECT_EQ(runs, 1);
}

TEST_F(IncrementalBake, ChangedSourceDeletedOutputOrNewBakerRebuilds) {
  bake();
  bake::writeText(source, "two");
  bake();
  EXPECT_EQ(bake::readText(output), "two");
  std::filesystem::remove(output);
  bake();
  EXPECT_TRUE(std::filesystem::exists(output));
  bake("v2");
  // One run each for the first bake, the new text, the removed output and the new salt.
  EXPECT_EQ(runs, 4);
}

TEST_F(IncrementalBake, FailedJobReportsAndIsRetriedNextTime) {
  fail = true;
  auto report = bake();
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("broken source"), std::string::npos);
  EXPECT_EQ(report.built, 0);
  fail = false;
  EXPECT_EQ(bake().built, 1);
  EXPECT_EQ(runs, 2);
}

}  // namespace

namespace {

// Jobs that took long last time start first; one never timed starts before them.
TEST(JobOrder, LongestLastTimeFirstAndNeverTimedBeforeAll) {
  baketest::TempFolder folder;
  bake::StampStore stamps{folder.path() / "stamps"};
  std::vector<std::string> started;
  std::vector<bake::Job> jobs;
  for (const char* id : {"short", "long", "new", "middling"}) {
    jobs.push_back({id, "", {}, "", {folder.path() / (std::string(id) + ".out")}, [&started, id] { started.push_back(id); }});
  }
  // The stamp text is made up, so the jobs still count as out of date; only the seconds matter
  // here.
  stamps.record("short", "stale", 0.1);
  stamps.record("long", "stale", 0.9);
  stamps.record("middling", "stale", 0.4);
  // With 1 in place of the fixture's 4, jobs start one after another and can append to the plain
  // vector.
  bake::runJobs(jobs, stamps, "v1", 1);
  EXPECT_EQ(started, (std::vector<std::string>{"new", "long", "middling", "short"}));
  EXPECT_GT(stamps.lastSeconds("new"), 0) << "timed now";
  EXPECT_EQ(stamps.lastSeconds("absent"), 0);
}

}  // namespace
