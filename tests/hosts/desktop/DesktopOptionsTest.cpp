// The desktop command line: accepted flags and the message for each mistake.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/DesktopOptions.h"

namespace desktop {
namespace {

bool parse(std::vector<const char*> args, DesktopOptions& o, std::string& error) {
  args.insert(args.begin(), "quillop");
  return parseDesktopOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(DesktopOptionsTest, DefaultsToAPhoneInTheSystemsLanguage) {
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(parse({}, o, error));
  EXPECT_EQ(o.aspectWidth, 9);
  EXPECT_EQ(o.aspectHeight, 16);
  EXPECT_EQ(o.language, "");
  EXPECT_FALSE(o.mute);
  EXPECT_EQ(o.frames, 0);
}

TEST(DesktopOptionsTest, TakesTheTallPhoneShapesWithAHalf) {
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--aspect", "9:19.5"}, o, error)) << error;
  EXPECT_EQ(o.aspectWidth, 9);
  EXPECT_EQ(o.aspectHeight, 19.5);
}

TEST(DesktopOptionsTest, ReadsEveryFlag) {
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--aspect", "3:4", "--lang", "ko", "--data-dir", "/tmp/d", "--assets", "/a", "--mute",
                     "--frames", "12", "--screenshot", "s.png"},
                    o, error))
      << error;
  EXPECT_EQ(o.aspectWidth, 3);
  EXPECT_EQ(o.aspectHeight, 4);
  EXPECT_EQ(o.language, "ko");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.screenshot, "s.png");
}

struct BadCase {
  std::vector<const char*> args;
  const char* error;
};

class BadDesktopOptionsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDesktopOptionsTest, ExplainsTheMistake) {
  DesktopOptions o;
  std::string error;
  EXPECT_FALSE(parse(GetParam().args, o, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadDesktopOptionsTest,
    ::testing::Values(BadCase{{"--aspect", "916"}, "--aspect wants W:H with positive numbers, not \"916\""},
                      BadCase{{"--aspect", "0:4"}, "--aspect wants W:H with positive numbers, not \"0:4\""},
                      BadCase{{"--aspect", "3:x"}, "--aspect wants W:H with positive numbers, not \"3:x\""},
                      BadCase{{"--aspect", "9:19,5"}, "--aspect wants W:H with positive numbers, not \"9:19,5\""},
                      BadCase{{"--aspect", "9:-20"}, "--aspect wants W:H with positive numbers, not \"9:-20\""},
                      BadCase{{"--lang", "fr"}, "--lang wants en, zh, ko or ja, not \"fr\""},
                      BadCase{{"--frames", "-3"}, "--frames wants a positive number, not \"-3\""},
                      BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--fullscreen"}, "unknown option \"--fullscreen\""}));

}  // namespace
}  // namespace desktop
