/*
 * Feeds short scripts to a ScriptRunner inside the test process and checks the returned status,
 * the printed text and what the game saw. The fixture installs a launch hook that builds a probe
 * scene and starts a tune, and adds a test-only command that records the game's state in
 * mid-script. Tests then read three things: the output, the notes taken while the script ran, and
 * the touches and tilts the probe layer collected. Director and Audio are shared by the whole
 * process, so a run has to leave them clean for the next one.
 */
#include "hosts/headless/runner/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptSession.h"
#include "tests/headless/ProbeScene.h"

namespace headless::testing {
namespace {

namespace fs = std::filesystem;
using engine::Director;

// What the test-only `note` command saw when it ran.
struct Note {
  uint64_t step;
  bool effectsPaused;
  bool musicPaused;
  std::string dataFolder;
  engine::Size screen;
};

// Owns the runner and all that its hooks write to. The lambdas capture this, so the members they
// fill must live as long as the runner can call them. googletest builds a new fixture for each
// test, so counts and notes start from nothing.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    runner.hooks().launch = [this](ScriptSession& session) {
      ++launches;
      language = session.language();
      // The fixture keeps its own reference, so the layer's records can still be read after the
      // run, when the scene is gone.
      layer = engine::makeRef<ProbeLayer>();
      auto scene = engine::Scene::create();
      scene->addChild(layer);
      Director::shared().runWithScene(scene);
      // Started on launch, so theme.mp3 is the first entry in the list of started sounds; that is
      // why it turns up in expected messages of scripts that play nothing themselves.
      engine::Audio::shared().playBackgroundMusic("theme.mp3");
    };
    // Commands from outside the runner go in the same table.
    runner.commands().add("note", When::Anytime, [this](ScriptSession& session, const CommandArgs&) {
      // The values are copied while the script is at this line. Reading them after the run would
      // be too late, because the scene, the sound back end and a temporary folder do not outlast
      // it.
      notes.push_back({Director::shared().getStepCount(), session.sounds().areEffectsPaused(),
                       session.sounds().isMusicPaused(), engine::FileUtils::shared().getWritablePath(),
                       Director::shared().getFrameSize()});
    });
  }

  // Clears the old text first, so output holds this run only. Launches and notes are not cleared:
  // two runs in one test add to the same vector.
  int run(const std::string& script) {
    std::istringstream in(script);
    output.str("");
    return runner.run(in, output, options);
  }

  ScriptRunner runner;
  RunOptions options;
  std::ostringstream output;
  // Stays 0 when a script is refused before its first scene, which is how tests tell that no line
  // had an effect.
  int launches = 0;
  std::string language;
  engine::RefPtr<ProbeLayer> layer;
  std::vector<Note> notes;
};

// One script with the exact status and the exact text it must give; an empty output means the run
// has to be silent.
struct Outcome {
  const char* script;
  int status;
  const char* output;
};

class ScriptOutcome : public ScriptRunnerTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ScriptOutcome, StatusAndOutput) {
  EXPECT_EQ(run(GetParam().script), GetParam().status);
  EXPECT_EQ(output.str(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ScriptOutcome,
    ::testing::Values(
        Outcome{"expect label Shown", kPassed, ""}, Outcome{"expect label \"Two words\"", kPassed, ""},
        Outcome{"expect label \"\"", kPassed, ""},
        Outcome{"expect label Hidden", kExpectFailed,
                "1: expect label Hidden: not shown; visible labels \"Shown\", \"Two words\", \"\"\n"},
        Outcome{"expect label \"Under hidden\"", kExpectFailed,
                "1: expect label \"Under hidden\": not shown; visible labels \"Shown\", \"Two words\", \"\"\n"},
        Outcome{"expect nolabel \"Under hidden\"\nexpect nolabel Hidden", kPassed, ""},
        Outcome{"expect nolabel Shown", kExpectFailed, "1: expect nolabel Shown: it is shown\n"},
        Outcome{"expect scene ProbeLayer", kPassed, ""},
        Outcome{"expect scene MenuLayer", kExpectFailed, "1: expect scene MenuLayer: got ProbeLayer\n"},
        Outcome{"tap 100 100\nexpect sound button.mp3", kPassed, ""},
        Outcome{"tap 500 500\nexpect nosound button.mp3", kPassed, ""},
        Outcome{"tap 100 100\nexpect nosound button.mp3", kExpectFailed,
                "2: expect nosound button.mp3: it was started\n"},
        Outcome{"tap 100 100\nclear sounds\nexpect sound button.mp3", kExpectFailed,
                "3: expect sound button.mp3: no sound started\n"},
        Outcome{"step 1\nexpect sound button.mp3", kExpectFailed,
                "2: expect sound button.mp3: not started; started \"theme.mp3\"\n"},
        Outcome{"\n# the checks\n\n  expect scene Other\nexpect scene ProbeLayer", kExpectFailed,
                "4: expect scene Other: got ProbeLayer\n"},
        Outcome{"print scene\ntap 100 100\nprint sounds", kPassed, "1: ProbeLayer\n3: theme.mp3\n3: button.mp3\n"},
        Outcome{"clear sounds\nprint sounds", kPassed, "2: (no sounds)\n"}));

// An argument is first read as a number and then held against its range, so -1 gets the range
// message while 0,5 is no number at all. Both ends of a range are named in the message. The limits
// of wait and step agree: 86400 at 60 steps per unit is 5184000. For seed, twenty nines do not fit
// in 64 bits and are refused as not being a whole number.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptOutcome,
    ::testing::Values(Outcome{"step 1\nsize 640 960", kScriptError, "2: size: only allowed before the first scene starts\n"},
                      Outcome{"wait 0,5", kScriptError, "1: wait: expected a number, got \"0,5\"\n"},
                      Outcome{"wait -1", kScriptError, "1: wait: expected a number from 0 to 86400, got \"-1\"\n"},
                      Outcome{"step 1.5", kScriptError, "1: step: expected a whole number, got \"1.5\"\n"},
                      Outcome{"step -1", kScriptError, "1: step: expected a whole number from 0 to 5184000, got \"-1\"\n"},
                      Outcome{"lang fr", kScriptError, "1: lang: expected en|zh|ko|ja, got \"fr\"\n"},
                      Outcome{"aspect 16", kScriptError, "1: aspect: expected W:H, got \"16\"\n"},
                      Outcome{"aspect 0:4", kScriptError, "1: aspect: both sides must be positive, got \"0:4\"\n"},
                      Outcome{"size 0 100", kScriptError, "1: size: expected a whole number from 1 to 16384, got \"0\"\n"},
                      Outcome{"down 1 10 10 extra", kScriptError, "1: usage: down ID X Y\n"},
                      Outcome{"down -2 10 10", kScriptError, "1: down: expected a whole number from 0 to 1000, got \"-2\"\n"},
                      // Numbers past what the command can take are refused, not wrapped.
                      Outcome{"step 99999999999", kScriptError,
                              "1: step: expected a whole number from 0 to 5184000, got \"99999999999\"\n"},
                      Outcome{"seed 99999999999999999999", kScriptError,
                              "1: seed: expected a whole number, got \"99999999999999999999\"\n"},
                      Outcome{"tap 1e300 10", kScriptError, "1: tap: expected a number from -1e+06 to 1e+06, got \"1e300\"\n"},
                      Outcome{"aspect 1:100000", kScriptError, "1: aspect: the screen must be 1 to 16384 pixels each way\n"},
                      Outcome{"expect label \"open", kScriptError, "1: unterminated quote\n"},
                      Outcome{"screenshot shot.jpg", kScriptError,
                              "1: screenshot: the file name must end in .png, got \"shot.jpg\"\n"}));

TEST_F(ScriptRunnerTest, ANumberOutOfRangeOnTheLastLineStopsTheScriptBeforeAnythingRuns) {
  EXPECT_EQ(run("tap 100 100\nstep 1\nwait 100000"), kScriptError);
  EXPECT_EQ(output.str(), "3: wait: expected a number from 0 to 86400, got \"100000\"\n");
  EXPECT_EQ(launches, 0);
}

TEST_F(ScriptRunnerTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // The literal is in two pieces because a hex escape takes as many hex digits as follow: written
  // as one, the e of expect would become part of the last byte.
  EXPECT_EQ(run("\xEF\xBB\xBF" "expect scene ProbeLayer\n"), kPassed) << output.str();
}

TEST_F(ScriptRunnerTest, ALineOverTheLengthLimitIsAScriptErrorNamingTheLimit) {
  EXPECT_EQ(run("step 1\n" + std::string(70000, 'x') + "\nstep 1"), kScriptError);
  EXPECT_EQ(output.str(), "2: a line may hold at most 65536 characters\n");
  EXPECT_EQ(launches, 0);
}

TEST_F(ScriptRunnerTest, MessagesCutLongLines) {
  // Well below the limit of 65536, so the line is accepted and fails as an ordinary check; only
  // its echo in the message is shortened.
  const std::string word(5000, 'w');
  EXPECT_EQ(run("expect label " + word), kExpectFailed);
  const std::string out = output.str();
  EXPECT_LT(out.size(), 400u) << out;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(out.rfind("1: expect label www", 0), 0u) << out;
  EXPECT_NE(out.find("...\n"), std::string::npos) << out;
}

TEST_F(ScriptRunnerTest, AnUnknownCommandStopsTheScriptBeforeAnythingRuns) {
  EXPECT_EQ(run("tap 100 100\n\nfrobnicate now"), kScriptError);
  EXPECT_EQ(output.str(), "3: unknown command \"frobnicate\"\n");
  EXPECT_EQ(launches, 0);
}

// The launch hook reads the language when the scene starts, so "ko" shows that the lang line had
// already taken effect. The two steps after it must not launch a second time.
TEST_F(ScriptRunnerTest, TheFirstSceneStartsOnceAtTheFirstCommandThatNeedsIt) {
  ASSERT_EQ(run("lang ko\nnote\nstep 1\nstep 1"), kPassed);
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(language, "ko");
}

// The waits run at 60 steps a second: 0.5 gives step 30. In the background a wait of 1 adds
// nothing, so the third note still reads 30, and two steps after the return make it 32.
TEST_F(ScriptRunnerTest, BackgroundFreezesTimeAndPausesSound) {
  ASSERT_EQ(run("wait 0.5\nnote\nbackground\nnote\nwait 1\nnote\nforeground\nnote\nstep 2\nnote"), kPassed)
      << output.str();
  // Stops here if a note is missing, since the checks below index the vector.
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[0].step, 30u);
  EXPECT_FALSE(notes[0].musicPaused);
  EXPECT_TRUE(notes[1].effectsPaused);
  EXPECT_TRUE(notes[1].musicPaused);
  EXPECT_EQ(notes[2].step, 30u);
  EXPECT_FALSE(notes[3].effectsPaused);
  EXPECT_FALSE(notes[3].musicPaused);
  EXPECT_EQ(notes[4].step, 32u);
}

TEST_F(ScriptRunnerTest, TheApplicationsOwnLifecycleHooksReplaceTheDefaults) {
  std::vector<std::string> calls;
  // This hook only writes down its call and leaves the Director alone. The three steps that follow
  // therefore count, which they would not if the default pause had run as well.
  runner.hooks().enterBackground = [&](ScriptSession&) { calls.push_back("background"); };
  runner.hooks().enterForeground = [&](ScriptSession&) { calls.push_back("foreground"); };
  ASSERT_EQ(run("background\nstep 3\nnote\nforeground"), kPassed);
  EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_EQ(notes.back().step, 3u);
}

TEST_F(ScriptRunnerTest, EveryLineOfATreeDumpCarriesTheScriptLine) {
  ASSERT_EQ(run("\nprint tree"), kPassed);
  std::istringstream lines(output.str());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) EXPECT_EQ(line.rfind("2: ", 0), 0u) << line;
  // Keeps the loop above from passing on an empty or one-line dump.
  EXPECT_GT(count, 5);
  EXPECT_NE(output.str().find("2:   ProbeLayer"), std::string::npos) << output.str();
}

// Finger lines wait for the next step, and those of the same phase are then delivered together.
// Nine lines with three steps among them give three events of two fingers: began at step 1, moved
// at step 2, ended at step 3.
TEST_F(ScriptRunnerTest, FingerLinesBeforeAStepLandInOneEvent) {
  ASSERT_EQ(run("down 0 10 10\ndown 1 20 20\nstep 1\nmove 0 15 15\nmove 1 25 25\nstep 1\n"
                "up 0 15 15\nup 1 25 25\nstep 1"),
            kPassed);
  ASSERT_EQ(layer->fingers.size(), 3u);
  const char phases[] = {'b', 'm', 'e'};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(layer->fingers[i].phase, phases[i]);
    EXPECT_EQ(layer->fingers[i].fingers, 2u);
    EXPECT_EQ(layer->fingers[i].step, i + 1);
  }
}

// Joining fingers must not swallow a position. Both moves belong to step 2, yet the layer gets
// (15, 15) and then (20, 20) as separate events after the first touch.
TEST_F(ScriptRunnerTest, TwoMovesOfOneFingerBeforeAStepStayTwoEvents) {
  ASSERT_EQ(run("down 0 10 10\nstep 1\nmove 0 15 15\nmove 0 20 20\nstep 1"), kPassed);
  ASSERT_EQ(layer->fingers.size(), 3u);
  EXPECT_EQ(layer->fingers[1].firstAt, engine::Vec2(15, 15));
  EXPECT_EQ(layer->fingers[2].firstAt, engine::Vec2(20, 20));
  EXPECT_EQ(layer->fingers[2].step, 2u);
}

// A tap runs the game by itself: down is seen at step 1 and up at step 2, in the same place. A
// command after it therefore starts from step 2.
TEST_F(ScriptRunnerTest, ATapIsDownThenUpOnTheNextStep) {
  ASSERT_EQ(run("tap 10 20\nnote"), kPassed);
  ASSERT_EQ(layer->fingers.size(), 2u);
  EXPECT_EQ(layer->fingers[0].step, 1u);
  EXPECT_EQ(layer->fingers[1].step, 2u);
  EXPECT_EQ(layer->fingers[1].firstAt, engine::Vec2(10, 20));
  EXPECT_EQ(notes.back().step, 2u);
}

TEST_F(ScriptRunnerTest, ADragMovesOncePerStepAndEndsWhereItWasAimed) {
  ASSERT_EQ(run("drag 200 200 300 400 0.5"), kPassed);
  // Half a second is 30 steps with one move each, plus the touch before and the release after: 32
  // events. Index 30 is the last move and must be exactly on the target, without rounding left
  // over.
  ASSERT_EQ(layer->fingers.size(), 32u);
  EXPECT_EQ(layer->fingers.front().phase, 'b');
  EXPECT_EQ(layer->fingers[30].phase, 'm');
  EXPECT_EQ(layer->fingers[30].firstAt, engine::Vec2(300, 400));
  EXPECT_EQ(layer->fingers.back().phase, 'e');
}

TEST_F(ScriptRunnerTest, TiltIsReadEveryStepFromNowOn) {
  ASSERT_EQ(run("step 1\ntilt 0.5 -0.25 -1\nstep 2"), kPassed);
  // The step before the tilt line recorded no reading, so only the two after it are counted.
  ASSERT_EQ(layer->tilts.size(), 2u);
  EXPECT_DOUBLE_EQ(layer->tilts.back().x, 0.5);
  EXPECT_DOUBLE_EQ(layer->tilts.back().y, -0.25);
  EXPECT_DOUBLE_EQ(layer->tilts.back().z, -1);
}

TEST_F(ScriptRunnerTest, SeedStartsTheGamesRandomStream) {
  ASSERT_EQ(run("seed 42"), kPassed);
  // Drawn before the reseeding below, so this is the first number of the stream the script left
  // behind. It equals the first number after srand48(42) only if the run seeded that stream and
  // took nothing from it.
  const long drawn = lrand48();
  srand48(42);
  EXPECT_EQ(drawn, lrand48());
}

struct ScreenCase {
  const char* script;
  engine::Size screen;
};

class ScreenShape : public ScriptRunnerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenShape, SetsTheDeviceScreen) {
  // The note goes on a line of its own after the script, so the empty script also gives a valid
  // one and shows the default screen.
  ASSERT_EQ(run(std::string(GetParam().script) + "\nnote"), kPassed) << output.str();
  EXPECT_EQ(notes.back().screen, GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape,
                         ::testing::Values(ScreenCase{"", {640, 1136}}, ScreenCase{"aspect 9:16", {639, 1136}},
                                           ScreenCase{"aspect 3:4", {852, 1136}},
                                           ScreenCase{"aspect 2:3", {757, 1136}},
                                           ScreenCase{"aspect 9:19.5", {524, 1136}},
                                           ScreenCase{"aspect 9:21", {487, 1136}},
                                           ScreenCase{"size 750 1334", {750, 1334}}));

TEST_F(ScriptRunnerTest, EveryRunGetsItsOwnEmptyDataFolderRemovedAfterwards) {
  // The store line changes the folder in the middle of a run, so this run alone uses two. The
  // second run adds its note to the same vector, which makes three.
  ASSERT_EQ(run("note\nstore fresh\nnote"), kPassed);
  ASSERT_EQ(run("note"), kPassed);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_NE(notes[0].dataFolder, notes[1].dataFolder);
  EXPECT_NE(notes[1].dataFolder, notes[2].dataFolder);
  for (const Note& note : notes) EXPECT_FALSE(fs::exists(note.dataFolder)) << note.dataFolder;
}

TEST_F(ScriptRunnerTest, AGivenDataFolderIsUsedAndKept) {
  const fs::path folder = fs::temp_directory_path() / "quillop-runner-test-data";
  fs::create_directories(folder);
  options.dataDir = folder.string();
  ASSERT_EQ(run("note"), kPassed);
  // Joining an empty name adds a trailing separator. Paths with and without one compare as
  // different, and the writable path ends in one.
  EXPECT_EQ(fs::path(notes.back().dataFolder), folder / "");
  EXPECT_TRUE(fs::exists(folder));
  fs::remove_all(folder);
}

TEST_F(ScriptRunnerTest, AnUnusableDataFolderStopsTheRunBeforeItsFirstLine) {
  // The proc file system does not let directories be made in it, not even by root, so creating
  // this folder fails for any user.
  options.dataDir = "/proc/no-such-folder";
  EXPECT_EQ(run("tap 100 100"), kScriptError);
  // No script line is at fault, so the message carries line number 0.
  EXPECT_EQ(output.str().rfind("0: ", 0), 0u) << output.str();
  EXPECT_EQ(launches, 0);
}

TEST_F(ScriptRunnerTest, AfterTheRunOnlyAFreshRecordingBackEndAndNoSceneRemain) {
  ASSERT_EQ(run("tap 100 100"), kPassed);
  auto* recording = dynamic_cast<engine::RecordingAudio*>(&engine::Audio::shared());
  ASSERT_NE(recording, nullptr);
  // The launch hook and the tap both started sounds during the run, so an empty list means that
  // none of its records are left.
  EXPECT_TRUE(recording->started().empty());
  EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
}

// Drawing needs an offscreen display; where none can be opened the command
// says so on its own line instead of crashing.
struct DrawingCase {
  const char* script;
  // The complete output expected when no display can be opened.
  const char* refusal;
};

class Drawing : public ScriptRunnerTest, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(Drawing, DrawsOrIsRefusedClearly) {
  // Only the screenshot case touches the file: the cases may run in parallel.
  const fs::path png = "/tmp/quillop-runner-test-shot.png";
  const bool shoots = std::string(GetParam().script).find("screenshot") != std::string::npos;
  // A file left by an earlier run would otherwise satisfy the size check below.
  if (shoots) fs::remove(png);
  const int status = run(GetParam().script);
  // The test tries to open a small display itself to learn which of the two results this machine
  // must give.
  if (engine::Display::openOffscreen(4, 4)) {
    EXPECT_EQ(status, kPassed) << output.str();
    if (shoots) {
      EXPECT_GT(fs::file_size(png), 0u);
      fs::remove(png);
    }
  } else {
    EXPECT_EQ(status, kScriptError);
    EXPECT_EQ(output.str(), GetParam().refusal);
  }
}

// The size line after render on is accepted only before the first scene, so turning on drawing
// must not start one.
INSTANTIATE_TEST_SUITE_P(
    Commands, Drawing,
    ::testing::Values(DrawingCase{"step 1\nscreenshot /tmp/quillop-runner-test-shot.png",
                                  "2: screenshot: no offscreen display could be opened\n"},
                      DrawingCase{"render on\nsize 320 568\nstep 2", "1: render on: no offscreen display could be opened\n"}));

}  // namespace
}  // namespace headless::testing
