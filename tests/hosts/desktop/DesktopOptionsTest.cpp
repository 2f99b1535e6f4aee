// The desktop command line: accepted flags and the message for each mistake.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/DesktopOptions.h"

namespace desktop {
namespace {

bool parse(std::vector<const char*> args, DesktopOptions& o, std::string& error) {
  // The parser gets arguments as main does, with the program name first; without it the first flag
  // would take that place.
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
  // 19.5 has an exact binary form, so plain equality is right here.
  EXPECT_EQ(o.aspectHeight, 19.5);
}

TEST(DesktopOptionsTest, ReadsEveryFlag) {
  DesktopOptions o;
  std::string error;
  // A screenshot is asked for together with 12 frames, and the frame count given must survive; the
  // default of 1 applies only without the flag.
  ASSERT_TRUE(parse({"--aspect", "3:4", "--lang", "ko", "--data-dir", "/tmp/d", "--assets", "/a", "--mute",
                     "--frames", "12", "--screenshot", "s.png", "--level", "15"},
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
  EXPECT_EQ(o.level, "15");
}

// Both calls fill the same options object. The first shows that choosing a level does not bring in
// the bot.
TEST(DesktopOptionsTest, BotsPlayOnlyWhenAsked) {
  DesktopOptions o;
  std::string error;
  ASSERT_TRUE(parse({"--level", "13"}, o, error)) << error;
  EXPECT_FALSE(o.bot);
  ASSERT_TRUE(parse({"--level", "13", "--bot"}, o, error)) << error;
  EXPECT_TRUE(o.bot);
}

// Both limits are included: 1:3 and 3:1 pass here, while 1:4 and 10:3, which is 3.33, are among
// the mistakes below.
TEST(DesktopOptionsTest, AcceptsShapesFromOneByThreeToThreeByOne) {
  for (const char* shape : {"1:3", "3:1", "9:20", "3:4", "16:9"}) {
    DesktopOptions o;
    std::string error;
    EXPECT_TRUE(parse({"--aspect", shape}, o, error)) << shape << ": " << error;
  }
}

TEST(DesktopOptionsTest, AScreenshotWithoutFramesIsTakenAfterTheFirstFrame) {
  for (const char* name : {"shot.png", "shot.jpg", "shot.jpeg"}) {
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--screenshot", name}, o, error)) << error;
    EXPECT_EQ(o.frames, 1) << name;
  }
}

// The part shared by the aspect messages; each case adds its own argument in quotes.
const std::string kAspectMistake = "--aspect wants W:H with positive numbers, from 1:3 to 3:1, not ";

struct BadCase {
  std::vector<const char*> args;
  std::string error;
};

class BadDesktopOptionsTest : public ::testing::TestWithParam<BadCase> {};

// The message is compared in full, so a change to its wording has to be made here too.
TEST_P(BadDesktopOptionsTest, ExplainsTheMistake) {
  DesktopOptions o;
  std::string error;
  EXPECT_FALSE(parse(GetParam().args, o, error));
  EXPECT_EQ(error, GetParam().error);
}

// A wrong separator, a zero, a negative side and a shape outside the limits all get the same
// aspect message, which repeats the argument as typed. For a screenshot, an extension with no name
// before it is refused like a wrong extension. A flag that stands last without its value gets a
// message of its own, different from that for a bad value.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadDesktopOptionsTest,
    ::testing::Values(BadCase{{"--aspect", "916"}, kAspectMistake + "\"916\""},
                      BadCase{{"--aspect", "0:4"}, kAspectMistake + "\"0:4\""},
                      BadCase{{"--aspect", "3:x"}, kAspectMistake + "\"3:x\""},
                      BadCase{{"--aspect", "1:4"}, kAspectMistake + "\"1:4\""},
                      BadCase{{"--aspect", "10:3"}, kAspectMistake + "\"10:3\""},
                      BadCase{{"--aspect", "1:2147483647"}, kAspectMistake + "\"1:2147483647\""},
                      BadCase{{"--aspect", "9:19,5"}, kAspectMistake + "\"9:19,5\""},
                      BadCase{{"--aspect", "9:-20"}, kAspectMistake + "\"9:-20\""},
                      BadCase{{"--screenshot", "shot.gif"}, "--screenshot wants a file name ending in .png or .jpg, not \"shot.gif\""},
                      BadCase{{"--screenshot", ".png"}, "--screenshot wants a file name ending in .png or .jpg, not \".png\""},
                      BadCase{{"--lang", "fr"}, "--lang wants en, zh, ko or ja, not \"fr\""},
                      BadCase{{"--frames", "-3"}, "--frames wants a positive number, not \"-3\""},
                      BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--level"}, "--level needs a value"},
                      BadCase{{"--fullscreen"}, "unknown option \"--fullscreen\""}));

}  // namespace
}  // namespace desktop
