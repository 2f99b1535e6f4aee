// Coin and key counts are checked where they are read: a stored count that
// is not a number, is negative or is absurdly long reads as 0 and is never
// drawn raw, and counts stop at the int range instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/SavedNumber.h"
#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

struct CountCase {
  std::string stored;
  int count;
  // What a balance label shows for it.
  std::string shown;
};

class StoredCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(StoredCount, ReadsAsItsNumberOrZero) {
  EXPECT_EQ(countFromText(GetParam().stored), GetParam().count);
  EXPECT_EQ(countText(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredCount,
    ::testing::Values(CountCase{"", 0, ""}, CountCase{"0", 0, "0"}, CountCase{"12", 12, "12"},
                      CountCase{"007", 7, "007"}, CountCase{"2147483647", INT_MAX, "2147483647"},
                      CountCase{"2147483648", 0, "0"}, CountCase{"99999999999", 0, "0"}, CountCase{"-5", 0, "0"},
                      CountCase{"12abc", 0, "0"}, CountCase{"abc", 0, "0"}, CountCase{" 3", 0, "0"},
                      CountCase{std::string(100000, '9'), 0, "0"}));

TEST(CountArithmetic, StopsAtTheEndsOfTheRange) {
  EXPECT_EQ(addToCount(INT_MAX, 2), INT_MAX);
  EXPECT_EQ(addToCount(INT_MAX - 100, 200), INT_MAX);
  EXPECT_EQ(addToCount(5, -30), 0);
  EXPECT_EQ(addToCount(40, -30), 10);
}

using DamagedBalances = ScreenScript;

TEST_F(DamagedBalances, TheHomeScreenAndTheShopShowZeroForACountThatIsNotOne) {
  const std::string huge(50000, '9');
  expectPasses("set first_launch 1\nset coin_count " + huge + "\nset key_count -3\nlaunch\nexpect label 0\nexpect nolabel " +
               huge + "\nopen ShopLayer\nexpect label 0\nexpect nolabel -3\nexpect nolabel " + huge + "\n");
}

TEST_F(DamagedBalances, AKeyTradedAtTheTopOfTheRangeKeepsTheCountPositive) {
  expectPasses(R"(
set first_launch 1
set coin_count 2147483600
set key_count 1
set store_launch 1
open IAPLayer 0
wait 0.6
tap 510 400
step 1
tap 450 338
step 2
expect key coin_count 2147483647
expect key key_count 0
)");
}

}  // namespace
}  // namespace quillop::testing
