// The prompts: each spends only in its yes, checks the balance it needs at
// that moment, and nothing beneath reacts while it shows.
#include <string>

#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

using Prompts = ScreenScript;

// The scripts seed a balance, open a prompt by name and answer it: 450 338 presses yes, 190 338
// presses no. Each prompt opens over a host screen, such as FailLayer for the use-key prompt, so
// still finding that scene afterwards means the answer led nowhere else. The checks then compare
// the saved balances and look for the prompt's text, where nolabel shows that it has closed.
const char* const kContinueText = "You cleared 3 stages! Spend 10 coins to keep the run going?";

struct ContinueCase {
  int coins;
  const char* screen;
  const char* coinsAfter;
  // Paying resets the failure count to 0; otherwise it stays at 4, and the next try would ask
  // again.
  const char* failedAfter;
  int arcadeAfter;
};

class ArcadeContinue : public ScreenScript, public ::testing::WithParamInterface<ContinueCase> {};

// arcade_reached is seeded with 3 to match the number in kContinueText; the two must change
// together.
TEST_P(ArcadeContinue, YesContinuesForTenCoinsOrOpensTheStore) {
  const ContinueCase& c = GetParam();
  expectPasses("set first_launch 1\nset arcade_failed 4\nset arcade_reached 3\nset coin_count " + std::to_string(c.coins) +
               "\nlaunch\narcade 0\nopen ArcadeContinueLayer\nexpect label \"" + kContinueText +
               "\"\nclear sounds\ntap 450 338\nstep 2\nexpect sound click.mp3\nexpect scene " + c.screen +
               "\nexpect key coin_count " + c.coinsAfter + "\nexpect key arcade_failed " + c.failedAfter +
               "\nexpect arcade " + std::to_string(c.arcadeAfter) + "\n");
}

// 10 coins are exactly the price and leave 0. With 9 the yes opens the store instead, and the
// coins, the failures and the arcade flag stay as they were.
INSTANTIATE_TEST_SUITE_P(Coins, ArcadeContinue,
                         ::testing::Values(ContinueCase{10, "ArcadeMenuLayer", "0", "0", 1},
                                           ContinueCase{9, "IAPLayer", "9", "4", 0}));

// 50 coins would be enough to pay, so the unchanged balance shows that no is free.
TEST_F(Prompts, DecliningToContinueEndsTheRunOnGameOver) {
  expectPasses(R"(
set first_launch 1
set arcade_failed 4
set coin_count 50
launch
open ArcadeContinueLayer
tap 190 338
step 2
expect scene GameOverLayer
expect key coin_count 50
expect key arcade_failed 4
)");
}

TEST_F(Prompts, TheContinueStoreOpensScrolledForTheVisibleHeight) {
  // 1136 - 1380: the rows of the store's exchanges, not its header.
  ASSERT_EQ(run(R"(
set first_launch 1
set store_launch 1
set arcade_failed 4
launch
open ArcadeContinueLayer
tap 450 338
wait 1
print tree
)"),
            0)
      << output();
  EXPECT_NE(output().find("pos=(0.0,-244.0)"), std::string::npos) << output();
}

// The first two points are ModeLayer's level list and back buttons, which would both change the
// scene if the taps got through. The text says 0 stages because arcade_reached was never set.
TEST_F(Prompts, TheMaskTakesTapsMeantForTheScreenBelow) {
  expectPasses(R"(
set first_launch 1
set arcade_failed 4
launch
open ArcadeContinueLayer
tap 320 688
tap 90 1046
tap 320 100
wait 0.5
expect scene ModeLayer
expect label "You cleared 0 stages! Spend 10 coins to keep the run going?"
)");
}

struct UseKeyCase {
  int arcade;
  const char* keys;
  const char* screen;
  const char* keysAfter;
  // Goes into the script as it stands, so a missing state is written as a pair of quotes.
  const char* nextStateAfter;
  int arcadeAfter;
  // Without a key, yes replaces the question with the offer of the shop, so exactly one outcome
  // shows that text.
  bool offersTheShop;
};

class UseKey : public ScreenScript, public ::testing::WithParamInterface<UseKeyCase> {};

// Level "6" follows level "2", the fifth of the list.
TEST_P(UseKey, OpensTheNextLevelForAKeyOrOffersTheShop) {
  const UseKeyCase& c = GetParam();
  expectPasses("set first_launch 1\nset key_count " + std::string(c.keys) + "\nlaunch\ncurrent 4\narcade " +
               std::to_string(c.arcade) + "\nopen UseKeyHintLayer\ntap 450 338\nstep 2\nexpect scene " + c.screen +
               "\nexpect key key_count " + c.keysAfter + "\nexpect key level_6_state " + c.nextStateAfter +
               "\nexpect arcade " + std::to_string(c.arcadeAfter) + "\nexpect " + (c.offersTheShop ? "label" : "nolabel") +
               " \"You're out of keys. Go to the shop and trade coins for one?\"\nexpect nolabel \"Use 1 key to skip this stage and open the next one?\"\n");
}

// With no key the screen, the next level and the arcade flag are left alone. With one, the key is
// spent, level 6 gets state "1" and the level list opens with arcade off, even if it was on
// before.
INSTANTIATE_TEST_SUITE_P(Keys, UseKey,
                         ::testing::Values(UseKeyCase{0, "0", "FailLayer", "0", "\"\"", 0, true},
                                           UseKeyCase{1, "0", "FailLayer", "0", "\"\"", 1, true},
                                           UseKeyCase{0, "1", "MenuLayer", "0", "1", 0, false},
                                           UseKeyCase{1, "1", "MenuLayer", "0", "1", 0, false}));

TEST_F(Prompts, NoClosesTheUseKeyPromptAndSpendsNothing) {
  expectPasses(R"(
set first_launch 1
set key_count 1
launch
current 4
open UseKeyHintLayer
tap 190 338
step 2
expect scene FailLayer
expect key key_count 1
expect key level_6_state ""
expect nolabel "Use 1 key to skip this stage and open the next one?"
)");
}

// Index 23 has no level after it, so yes only closes the prompt. level_1_state is checked as well,
// so that a wrap round to level 1 would show.
TEST_F(Prompts, OnTheLastLevelTheKeyIsKeptAndNothingOpens) {
  expectPasses(R"(
set first_launch 1
set key_count 1
launch
current 23
arcade 1
open UseKeyHintLayer
tap 450 338
step 2
expect scene FailLayer
expect key key_count 1
expect key level_1_state ""
expect arcade 1
expect nolabel "Use 1 key to skip this stage and open the next one?"
)");
}

// The prompt opens even with 0 keys, and it is the yes that looks at the balance. Nothing is
// traded, the text for a finished trade stays away and the prompt still closes.
TEST_F(Prompts, TheKeyForCoinsTradeReadsTheKeysWhenConfirmed) {
  // The prompt was opened with a key that is gone by the time yes is pressed.
  expectPasses(R"(
set first_launch 1
set store_launch 1
set coin_count 4
launch
set key_count 0
open ExchangeConfirmLayer
expect label "Trade 1 key for 200 coins?"
tap 450 338
step 2
expect key key_count 0
expect key coin_count 4
expect nolabel "Done! Enjoy your new balance."
expect nolabel "Trade 1 key for 200 coins?"
)");
}

// Here a key is there to trade, so the unchanged balances come from the no and not from an empty
// purse.
TEST_F(Prompts, NoClosesTheKeyForCoinsTrade) {
  expectPasses(R"(
set first_launch 1
set store_launch 1
set coin_count 4
set key_count 1
launch
open ExchangeConfirmLayer
tap 190 338
step 2
expect scene IAPLayer
expect key key_count 1
expect key coin_count 4
expect nolabel "Trade 1 key for 200 coins?"
)");
}

struct BuyKeyCase {
  const char* tap;
  const char* screen;
  bool stillShown;
};

class BuyKey : public ScreenScript, public ::testing::WithParamInterface<BuyKeyCase> {};

TEST_P(BuyKey, YesOpensTheCoinShopAndNoCloses) {
  expectPasses(std::string("set first_launch 1\nlaunch\nopen BuyKeyHintLayer\ntap ") + GetParam().tap +
               "\nstep 2\nexpect scene " + GetParam().screen + "\nexpect " + (GetParam().stillShown ? "label" : "nolabel") +
               " \"You're out of keys. Go to the shop and trade coins for one?\"\n");
}

// The last point hits neither answer: the prompt has to stay open, and the screen below must not
// change.
INSTANTIATE_TEST_SUITE_P(Answers, BuyKey,
                         ::testing::Values(BuyKeyCase{"450 338", "ShopLayer", false}, BuyKeyCase{"190 338", "FailLayer", false},
                                           BuyKeyCase{"320 700", "FailLayer", true}));

}  // namespace
}  // namespace quillop::testing
