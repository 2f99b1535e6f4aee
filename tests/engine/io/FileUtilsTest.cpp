// Name resolution through the search paths and the asset root, refusal of
// names that would leave those folders, and the writable folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "AssetFolder.h"
#include "engine/io/FileUtils.h"

namespace engine::testing {
namespace {

class FileUtilsTest : public AssetFolderTest {
 protected:
  // The same name exists in the root and in both language folders with different text, so the text
  // read tells which folder answered.
  void SetUp() override {
    AssetFolderTest::SetUp();
    writeFile("strings.txt", "root");
    writeFile("en.lproj/strings.txt", "en");
    writeFile("zh.lproj/strings.txt", "zh");
    writeFile("zh.lproj/only_zh.txt", "zh only");
    writeFile("only_root.txt", "root only");
  }
  FileUtils& files() { return FileUtils::shared(); }
};

struct ResolveCase {
  std::vector<std::string> searchPaths;
  std::string name;
  // Since empty text stands for failure, a case cannot describe a file that exists but is empty.
  std::string expectedText;  // "" when the name must not resolve
};

class FileUtilsResolveTest : public FileUtilsTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(FileUtilsResolveTest, TriesEntriesInOrderThenTheRoot) {
  files().setSearchPaths(GetParam().searchPaths);
  EXPECT_EQ(files().readFile(GetParam().name), GetParam().expectedText);
  EXPECT_EQ(files().isFileExist(GetParam().name), !GetParam().expectedText.empty());
}

// The folder fr.lproj is never created, so that lookup has to pass over it to en.lproj. With only
// en.lproj searched, only_zh.txt is in neither that folder nor the root and stays unresolved,
// though naming its folder finds it. An entry works with or without its closing slash.
INSTANTIATE_TEST_SUITE_P(
    Lookups, FileUtilsResolveTest,
    ::testing::Values(ResolveCase{{}, "strings.txt", "root"}, ResolveCase{{"en.lproj/"}, "strings.txt", "en"},
                      ResolveCase{{"en.lproj"}, "strings.txt", "en"},
                      ResolveCase{{"zh.lproj/", "en.lproj/"}, "strings.txt", "zh"},
                      ResolveCase{{"fr.lproj/", "en.lproj/"}, "strings.txt", "en"},
                      ResolveCase{{"en.lproj/"}, "only_root.txt", "root only"},
                      ResolveCase{{"en.lproj/"}, "only_zh.txt", ""},
                      ResolveCase{{}, "zh.lproj/only_zh.txt", "zh only"}, ResolveCase{{}, "missing.txt", ""},
                      ResolveCase{{}, "", ""}));

// The same name is read after each swap, so a lookup remembered from the previous paths would
// return the wrong text.
TEST_F(FileUtilsTest, SwappingToALanguageFolderAndBackLeavesNoStaleLookup) {
  const auto saved = files().getSearchPaths();
  EXPECT_EQ(files().readFile("strings.txt"), "root");
  files().setSearchPaths({"en.lproj/"});
  EXPECT_EQ(files().readFile("strings.txt"), "en");
  files().setSearchPaths(saved);
  EXPECT_EQ(files().readFile("strings.txt"), "root");
  EXPECT_EQ(files().fullPathForFilename("strings.txt"), assets.slashed() + "strings.txt");
}

TEST_F(FileUtilsTest, SearchPathsComeBackAsACopy) {
  files().setSearchPaths({"en.lproj/"});
  auto copy = files().getSearchPaths();
  copy.push_back("zh.lproj/");
  EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"en.lproj/"});
}

class FileUtilsRefusalTest : public FileUtilsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FileUtilsRefusalTest, NamesLeavingTheFoldersAreRefusedAndLogged) {
  // A file that the escaping name would reach if it were followed.
  writeFile("inner/strings.txt", "inner");
  // From inner/, the name ../strings.txt would lead to the root's strings.txt, which does exist.
  // The empty answers therefore come from the refusal and not from a missing file.
  files().setSearchPaths({"inner/"});
  EXPECT_EQ(files().fullPathForFilename(GetParam()), "");
  EXPECT_EQ(files().readFile(GetParam()), "");
  // Names for writing go through the same refusal as names for reading.
  EXPECT_EQ(files().writablePathFor(GetParam()), "");
  EXPECT_TRUE(logged("refused")) << GetParam();
}

// "a/.." would only lead back to where it started, yet it is refused as well: a parent step
// anywhere in the name is enough.
INSTANTIATE_TEST_SUITE_P(Escapes, FileUtilsRefusalTest,
                         ::testing::Values("../strings.txt", "en.lproj/../../strings.txt", "..", "a/..",
                                           "/etc/passwd", "//etc/passwd"));

// Only a whole path component equal to ".." counts as a parent step; a search for two dots
// anywhere in the text would wrongly refuse these names.
TEST_F(FileUtilsTest, DotsInsideANameAreNotAParentFolder) {
  writeFile("a..b.txt", "dots");
  writeFile("..hidden/x.txt", "hidden");
  EXPECT_EQ(files().readFile("a..b.txt"), "dots");
  EXPECT_EQ(files().readFile("..hidden/x.txt"), "hidden");
}

// Entries are judged one by one, so the good one between two bad ones survives.
TEST_F(FileUtilsTest, SearchPathEntriesThatEscapeAreDropped) {
  files().setSearchPaths({"../", "en.lproj/", "/tmp/"});
  EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{"en.lproj/"});
}

TEST_F(FileUtilsTest, ReadsBinaryBytesExactly) {
  std::vector<uint8_t> large(300001);
  // The values repeat every 251 bytes, which does not line up with power-of-two buffers, so a
  // repeated or misplaced chunk would show.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 131 % 251);
  // Read into one vector after another: each read replaces what it held.
  std::vector<uint8_t> read = {1, 2, 3};
  // Zero and line-end bytes catch text handling. The empty file comes last, after the large one,
  // so the read must succeed and also clear what the vector held.
  for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{0, 255, '\n', '\r', 0, 7}, large, {}}) {
    writeFile("blob.bin", bytes);
    ASSERT_TRUE(files().readFileBytes("blob.bin", read));
    EXPECT_EQ(read, bytes) << bytes.size() << " bytes";
  }
  // The return value is what tells a missing file from an empty one.
  EXPECT_FALSE(files().readFileBytes("absent.bin", read));
}

TEST_F(FileUtilsTest, AssetRootComesFromTheEnvironmentOnReset) {
  setenv("QUILLOP_ASSETS", assets.path().c_str(), 1);
  files().reset();
  // The root was taken during reset(), so it holds after the variable is gone, and later tests do
  // not inherit the variable.
  unsetenv("QUILLOP_ASSETS");
  EXPECT_EQ(files().getAssetRoot(), assets.slashed());
  EXPECT_EQ(files().readFile("strings.txt"), "root");
}

TEST_F(FileUtilsTest, WritableFolderFollowsXdgDataHomeAndIsCreated) {
  TempFolder data;
  setenv("XDG_DATA_HOME", data.path().c_str(), 1);
  // Asked for while the variable is set; the checks below use the stored answer, so the
  // environment can be restored first.
  const std::string writable = files().getWritablePath();
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(writable, data.slashed() + "quillop/");
  EXPECT_TRUE(std::filesystem::is_directory(writable));
}

TEST_F(FileUtilsTest, WritableFolderGivenByTheHostWins) {
  TempFolder data;
  // The folder does not exist yet and is given without a closing slash; it must be created, and
  // the slash added.
  files().setWritablePath((data.path() / "given").string());
  EXPECT_EQ(files().getWritablePath(), data.slashed() + "given/");
  EXPECT_TRUE(std::filesystem::is_directory(data.path() / "given"));
  EXPECT_EQ(files().writablePathFor("shot.png"), data.slashed() + "given/shot.png");
}

}  // namespace
}  // namespace engine::testing
