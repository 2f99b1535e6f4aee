// The mode select: what it counts and shows, and where its buttons lead.
#include <string>

#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

using ModeSelect = ScreenScript;

// The scripts seed ranks and arcade results, open ModeLayer and read its labels or tap its
// buttons. The screen shows how many levels have a stored rank of 0 and the best arcade stage. A
// rank that was never stored must not count, although it reads as 0. The level list button turns
// arcade off and the arcade button turns it on, unless too many failures make it ask for coins
// first.
TEST_F(ModeSelect, CountsOnlyStoredTopRanks) {
  // "1" and "3" are ranked 0, "20" has another rank, "13" none (reads 0 but was never played).
  expectPasses(R"(
set first_launch 1
set level_1_rank 0
set level_3_rank 0
set level_20_rank 2
launch
open ModeLayer
expect label 2
)");
}

// The label is checked again after a second opening, which builds the screen with the new best
// stage. With no rank stored the count is 0.
TEST_F(ModeSelect, ShowsTheBestStageAndZeroBeforeAnyRun) {
  expectPasses(R"(
launch
open ModeLayer
expect label "BEST : STAGE 0"
set arcade_best 7
open ModeLayer
expect label "BEST : STAGE 7"
expect label 0
)");
}

struct ModeButtonCase {
  // Script line run before the screen opens. The first row turns arcade on, so that the level list
  // button has something to turn off.
  const char* before;
  const char* tap;
  const char* screen;
  int arcade;
};

class ModeButtons : public ScreenScript, public ::testing::WithParamInterface<ModeButtonCase> {};

TEST_P(ModeButtons, LeadThroughTheSplash) {
  expectPasses(std::string("set first_launch 1\nlaunch\n") + GetParam().before + "\nopen ModeLayer\nclear sounds\ntap " +
               GetParam().tap + "\nwait 0.5\nexpect sound click.mp3\nexpect scene " + GetParam().screen +
               "\nexpect arcade " + std::to_string(GetParam().arcade) + "\n");
}

// Three failures are the most that still let the arcade button through. Going back leaves the
// arcade flag as it was.
INSTANTIATE_TEST_SUITE_P(Buttons, ModeButtons,
                         ::testing::Values(ModeButtonCase{"arcade 1", "320 688", "MenuLayer", 0},
                                           ModeButtonCase{"set arcade_failed 3", "320 308", "ArcadeMenuLayer", 1},
                                           ModeButtonCase{"arcade 1", "90 1046", "IntroLayer", 1}));

// The prompt lies over ModeLayer, so the scene stays and arcade is not yet on. The 6 in the
// question comes from arcade_reached.
TEST_F(ModeSelect, AfterTheFourthFailureArcadeAsksToContinue) {
  expectPasses(R"(
set first_launch 1
set arcade_failed 4
set arcade_reached 6
launch
open ModeLayer
tap 320 308
wait 0.5
expect scene ModeLayer
expect arcade 0
expect label "You cleared 6 stages! Spend 10 coins to keep the run going?"
)");
}

}  // namespace
}  // namespace quillop::testing
