// The game's script commands refuse numbers their setting cannot hold,
// before the script starts, instead of wrapping them.
#include <string>

#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

struct RangeCase {
  const char* line;
  const char* message;
};

class GameCommandRange : public ScreenScript, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GameCommandRange, IsAScriptError) {
  EXPECT_EQ(run(std::string("setint soundSwitch 1\nlaunch\n") + GetParam().line + "\n"), 2);
  EXPECT_EQ(output(), std::string("3: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, GameCommandRange,
    ::testing::Values(
        RangeCase{"setint soundSwitch 4294967297",
                  "setint: expected a whole number from -2147483648 to 2147483647, got \"4294967297\""},
        RangeCase{"current 2147483648", "current: expected a whole number from -2147483648 to 2147483647, got \"2147483648\""},
        RangeCase{"expect int soundSwitch -2147483649",
                  "expect int: expected a whole number from -2147483648 to 2147483647, got \"-2147483649\""}));

}  // namespace
}  // namespace quillop::testing
