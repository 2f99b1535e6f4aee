/*
 * Writes small good and broken assets of several kinds and checks the problems the decoder reports
 * for them; a good file gives an empty list. For sounds, the kind passed along sets the limits on
 * length and on silence at the ends. The silence measurement is also tested alone on raw samples,
 * where exact results can be expected because no MP3 encoding comes between.
 */
#include "tests/bake/TempFolder.h"
#include "tools/bake/Files.h"
#include "tools/bake/FramePlist.h"
#include "tools/bake/Image.h"
#include "tools/bake/Mp3Encoder.h"
#include "tools/bake/PvrCcz.h"
#include "tools/bake/Synth.h"
#include "tools/bake/check/OutputDecoder.h"
#include "tools/bake/check/SilentEdges.h"

#include <gtest/gtest.h>

namespace {

// A baked folder with one good file of each kind; each test breaks one thing.
class AssetCheck : public ::testing::Test {
protected:
  baketest::TempFolder folder;
  check::OutputDecoder decoder;

  std::filesystem::path at(const std::string& name) const { return folder.path() / name; }

  // A tone of `seconds`, with silence before and after it.
  void writeTone(const std::string& name, double seconds, double silenceBefore = 0, double silenceAfter = 0) {
    std::vector<float> samples;
    // The buffer starts empty and grows to reach a note placed at silenceBefore, which leaves the
    // leading silence in it.
    bake::addNote(samples, bake::Voice{}, silenceBefore, seconds, false);
    samples.resize(samples.size() + static_cast<size_t>(silenceAfter * bake::kSampleRate), 0.0f);
    auto mp3 = bake::encodeMp3(samples, 96);
    bake::writeBytes(at(name), mp3.data(), mp3.size());
  }
  void writeSheet(const std::string& texture, bake::PixelRect rect) {
    // The picture is s.png at 8x8 whatever texture the list names, so passing gone.png gives a
    // list whose texture does not exist.
    bake::Image(8, 8).savePng(at("s.png").string());
    bake::writeText(at("s.plist"), bake::framePlist({{{"s_0.png"}, rect, 0, 0, 8, 8, {}}}, texture, 8, 8));
  }
  std::vector<std::string> problems(const std::string& name, const std::string& kind = "") {
    return decoder.problems(at(name), kind);
  }
};

TEST_F(AssetCheck, GoodFilesPass) {
  writeSheet("s.png", {0, 0, 8, 8});
  writeTone("click.mp3", 0.05);
  auto pvr = bake::encodePvrCcz(bake::Image(4, 4));
  bake::writeBytes(at("t.pvr.ccz"), pvr.data(), pvr.size());
  EXPECT_TRUE(problems("s.plist").empty());
  EXPECT_TRUE(problems("s.png").empty());
  EXPECT_TRUE(problems("t.pvr.ccz").empty());
  EXPECT_TRUE(problems("click.mp3", "sound").empty());
}

TEST_F(AssetCheck, FrameListWithAMissingTextureOrAFrameOutsideItFails) {
  writeSheet("gone.png", {0, 0, 8, 8});
  EXPECT_EQ(problems("s.plist").size(), 1u);
  // A frame at 4 with width 8 ends at 12, past the 8-pixel texture.
  writeSheet("s.png", {4, 4, 8, 8});
  EXPECT_EQ(problems("s.plist").size(), 1u);
}

TEST_F(AssetCheck, TruncatedPictureFails) {
  bake::Image(16, 16).savePng(at("p.png").string());
  auto bytes = bake::readBytes(at("p.png"));
  // The first half keeps a valid PNG start, so a look at the signature alone would not notice the
  // damage.
  bytes.resize(bytes.size() / 2);
  bake::writeBytes(at("p.png"), bytes.data(), bytes.size());
  EXPECT_FALSE(problems("p.png").empty());
}

TEST_F(AssetCheck, SoundsMustDecodeToALengthTheirKindAllows) {
  writeTone("loop.mp3", 1.0);
  EXPECT_TRUE(problems("loop.mp3", "sound").empty());
  EXPECT_FALSE(problems("loop.mp3", "music").empty());  // a music loop that short is a broken recipe
  bake::writeText(at("noise.mp3"), "not an mp3 at all");
  EXPECT_FALSE(problems("noise.mp3", "sound").empty());
}

struct EdgeCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* kind;
  double silenceBefore, silenceAfter;
  const char* problem;  // "" when it passes
};

class SilentEdgesOfSounds : public AssetCheck, public ::testing::WithParamInterface<EdgeCase> {};

// A music loop with a silent end is heard as a hole every time it comes
// round; an effect that starts late lags what it marks.
TEST_P(SilentEdgesOfSounds, AreHeldToTheirKindsLimits) {
  const EdgeCase& c = GetParam();
  // Music gets 5 s because a short loop would also be reported for its length and upset the count
  // of one problem.
  writeTone("s.mp3", std::string(c.kind) == "music" ? 5.0 : 0.3, c.silenceBefore, c.silenceAfter);
  const auto found = problems("s.mp3", c.kind);
  if (std::string(c.problem).empty()) {
    EXPECT_TRUE(found.empty()) << found.front();
  } else {
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(c.problem), std::string::npos) << found[0];
  }
}

// Silence at the end fails for music at 0.19 s but passes for an effect at 0.5 s. At the start
// both kinds have a limit, which for music lies between 0.015 and 0.05 s.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SilentEdgesOfSounds,
    ::testing::Values(EdgeCase{"SeamlessMusic", "music", 0, 0, ""},
                      EdgeCase{"MusicWithAHoleAtTheEnd", "music", 0, 0.19, "ends with"},
                      EdgeCase{"MusicWithAHoleAtTheStart", "music", 0.05, 0, "starts with"},
                      EdgeCase{"MusicJustWithinTheLimit", "music", 0.015, 0.015, ""},
                      EdgeCase{"PromptEffect", "sound", 0, 0, ""},
                      EdgeCase{"EffectThatStartsLate", "sound", 0.03, 0, "starts with"},
                      EdgeCase{"EffectFadingOutIsFine", "sound", 0, 0.5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SilentEdges, CountsQuietFramesOnEveryChannelAtBothEnds) {
  // Stereo at 1000 frames a second: 3 silent frames, a frame heard on the right only, 2 quiet frames.
  const int16_t samples[] = {0, 0, 10, -10, 0, 32, 0, 200, 5, 5, 0, -32};
  // Values up to 32 either way count as quiet, so (0, 32) still belongs to the leading run and (0,
  // 200) ends it: 3 frames at 1000 a second are 0.003 s.
  const check::SilentEdges edges = check::silentEdges(samples, 6, 2, 1000);
  EXPECT_DOUBLE_EQ(edges.head, 0.003);
  EXPECT_DOUBLE_EQ(edges.tail, 0.002);
  const int16_t quiet[] = {1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(check::silentEdges(quiet, 2, 2, 1000).head, 0.002) << "all silent: the head is all of it";
  // The head has already taken the whole clip, so the tail is 0 and the same silence is not
  // counted twice.
  EXPECT_DOUBLE_EQ(check::silentEdges(quiet, 2, 2, 1000).tail, 0.0);
}

TEST_F(AssetCheck, BitmapFontWithAGlyphOutsideItsPageFails) {
  bake::Image(10, 10).savePng(at("f.png").string());
  bake::writeText(at("f.fnt"),
                  "info face=\"f\" size=10\ncommon lineHeight=10 base=8 scaleW=10 scaleH=10 pages=1\n"
                  "page id=0 file=\"f.png\"\nchars count=1\n"
                  "char id=48 x=6 y=0 width=6 height=6 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n");
  // The glyph starts at x 6 and is 6 wide, so it reaches 12 on a page 10 pixels wide.
  EXPECT_EQ(problems("f.fnt").size(), 1u);
}

}  // namespace
