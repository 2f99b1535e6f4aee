/*
 * Parses a small tab-separated table and fills SVG templates from its rows. One table serves both
 * and holds the awkward cases: a comment, a blank line, a CR line end and a row with a missing
 * cell.
 */
#include "tools/bake/BakeError.h"
#include "tools/bake/SvgTemplate.h"
#include "tools/bake/TextTable.h"

#include <gtest/gtest.h>

namespace {

const char* kTable =
    "# frames of a test sheet\n"
    "frame\tletter\tcolour\n"
    "0\tF\t#9E9E9E\r\n"
    "\n"
    "1\tS\n";

TEST(TextTable, SkipsCommentsAndBlankLinesAndPadsShortRows) {
  auto t = bake::TextTable::parse(kTable, "t");
  ASSERT_EQ(t.rows().size(), 2u);
  EXPECT_EQ(t.value(t.rows()[0], "colour"), "#9E9E9E");  // the CR is gone
  EXPECT_EQ(t.value(t.rows()[1], "colour"), "");
  // An unknown column reads as empty here, while fillTemplate treats one as an error.
  EXPECT_EQ(t.value(t.rows()[1], "nothing"), "");
}

TEST(TextTable, RowWiderThanTheHeaderIsAnError) {
  // Three cells under two columns: the third has no column name to be looked up by.
  EXPECT_THROW(bake::TextTable::parse("a\tb\n1\t2\t3\n", "t"), bake::BakeError);
}

TEST(SvgTemplate, FillsEveryPlaceholderFromTheRow) {
  auto t = bake::TextTable::parse(kTable, "t");
  EXPECT_EQ(bake::fillTemplate("<text fill=\"{{colour}}\">{{letter}}{{letter}}</text>", t, t.rows()[0], "t"),
            "<text fill=\"#9E9E9E\">FF</text>");
}

class BrokenTemplate : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenTemplate, IsRejected) {
  auto t = bake::TextTable::parse(kTable, "t");
  EXPECT_THROW(bake::fillTemplate(GetParam(), t, t.rows()[0], "t"), bake::BakeError);
}

INSTANTIATE_TEST_SUITE_P(Templates, BrokenTemplate,
                         ::testing::Values("<g>{{size}}</g>",  // no such column
                                           "<g>{{letter</g>"));

}  // namespace
