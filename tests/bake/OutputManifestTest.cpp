/*
 * Replaces one manifest several times and checks which files vanish. The returned number counts
 * the files removed, and a file that was never listed must survive.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/OutputManifest.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputManifest, RemovesOnlyWhatTheLastBakeWroteAndThisOneDoesNot) {
  baketest::TempFolder folder;
  auto kept = folder.path() / "kept.png", renamed = folder.path() / "old_name.png",
       foreign = folder.path() / "Levels.plist", manifest = folder.path() / "outputs.txt";
  for (const auto& p : {kept, renamed, foreign}) bake::writeText(p, "x");
  EXPECT_EQ(bake::replaceManifest(manifest, {kept, renamed}), 0);  // first bake: nothing listed before
  EXPECT_EQ(bake::replaceManifest(manifest, {kept}), 1);
  EXPECT_TRUE(std::filesystem::exists(kept));
  EXPECT_FALSE(std::filesystem::exists(renamed));
  EXPECT_TRUE(std::filesystem::exists(foreign));  // another target's file is never touched
  EXPECT_EQ(bake::replaceManifest(manifest, {kept}), 0);
  // The same file spelled with an extra "." must match its old entry; compared as plain text, it
  // would be removed as stale.
  EXPECT_EQ(bake::replaceManifest(manifest, {folder.path() / "." / "kept.png"}), 0);
  EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
