/*
 * Checks how recipe text is split into numbered lines of words, how a font recipe turns its words
 * into code points, and which names may be used for assets.
 */
#include "tools/bake/FontRecipe.h"
#include "tools/bake/Files.h"
#include "tools/bake/RecipeLines.h"

#include <gtest/gtest.h>

namespace {

TEST(RecipeLines, HashWithBlankIsACommentButAColourIsAWord) {
  // The heading yields no entry but still counts, so the fill line is number 2. The blank line and
  // the lone # yield nothing either.
  auto lines = bake::recipeLines("# heading\nfill #FFD23F #F5A623   # gold\n\n#\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"fill", "#FFD23F", "#F5A623"}));
}

TEST(RecipeLines, QuotesKeepAPhraseAsOneWord) {
  auto lines = bake::recipeLines("speak \"oh no!\" at 0\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"speak", "oh no!", "at", "0"}));
}

TEST(FontRecipe, CharsAreDistinctAndSpaceAndCodesAreUnderstood) {
  // The second 0 is dropped, and U+00E9 and é are the same code point, so five characters remain,
  // in order of first appearance.
  auto r = bake::parseFontRecipe("source f.ttf\nchars 0120 space U+00E9 é\n", "t");
  EXPECT_EQ(r.chars, (std::vector<char32_t>{U'0', U'1', U'2', U' ', U'\u00e9'}));
}

struct SafeName {
  const char* name;
  bool safe;
};

class AssetNames : public ::testing::TestWithParam<SafeName> {};

TEST_P(AssetNames, OnlyNamesThatStayInTheirFolderAreSafe) {
  EXPECT_EQ(bake::isSafeAssetName(GetParam().name), GetParam().safe) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, AssetNames,
                         ::testing::Values(SafeName{"Default-568h@2x", true}, SafeName{"level_1_bg.png", true},
                                           SafeName{"..", false}, SafeName{"../x", false},
                                           SafeName{"a/b", false}, SafeName{".hidden", false},
                                           SafeName{"", false}, SafeName{"a b", false}));

}  // namespace
