// Both stores: the price of a key in coins at its edges, a key for coins, the
// one-time reward, the first-visit guide and the way home.
#include <string>

#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

using Store = ScreenScript;

// The store opens at the bottom of its list (offset 0) unless told otherwise.
const char* const kStoreAtItsRows = "set store_launch 1\nopen IAPLayer 0\nwait 0.6\n";
// Shown in place of the key prompt when the coins fall even one short of the price.
const char* const kCoinLack = "Not enough coins! Earn more by getting top grades.";
const char* const kDone = "Done! Enjoy your new balance.";

// One way to buy a key. The open text must end in a newline because the tests append the next
// command straight after it, and the button is the "x y" pair that completes a tap command.
struct KeyPriceCase {
  const char* open;
  const char* button;
  int price;
};

struct EdgeCase {
  // Carries the price, from which the test works out the coins to start with.
  KeyPriceCase store;
  int coinsShort;  // 0 at the price, 1 a coin below it
};

// Gives each edge case a fresh runner with the script commands already added.
class KeyForCoins : public ScreenScript, public ::testing::WithParamInterface<EdgeCase> {};

// Both edges run the same script, with the same tap at 450 338 where the prompt has its confirm
// button. At the price, that tap spends all the coins and adds a key. One coin below, it must
// leave both counts as they were.
TEST_P(KeyForCoins, IsOfferedFromThePriceUp) {
  const KeyPriceCase& store = GetParam().store;
  // With a price of 300 this gives 300 or 299 coins, and with a price of 30 it gives 30 or 29.
  const int coins = store.price - GetParam().coinsShort;
  const bool offered = GetParam().coinsShort == 0;
  // The sounds are cleared after the store opens, so the expected click belongs to the tap on the
  // button. After a purchase the labels 0 and 2 show that the screen displays the new coins and
  // keys, besides the saved values.
  expectPasses("set first_launch 1\nset key_count 1\nset coin_count " + std::to_string(coins) + "\nlaunch\n" + store.open +
               "clear sounds\ntap " + store.button + "\nstep 1\nexpect sound click.mp3\nexpect " +
               (offered ? "label" : "nolabel") + " \"Spend coins on 1 key?\"\nexpect " + (offered ? "nolabel" : "label") +
               " \"" + kCoinLack + "\"\ntap 450 338\nstep 2\nexpect key key_count " + (offered ? "2" : "1") +
               "\nexpect key coin_count " + (offered ? "0" : std::to_string(coins)) + "\nexpect " +
               (offered ? "label" : "nolabel") + " \"" + kDone + "\"\n" + (offered ? "expect label 0\nexpect label 2\n" : ""));
}

const KeyPriceCase kCoinShop{"open ShopLayer\n", "500 836", 300};
// The button position holds only with the list scrolled to offset 0, which is why the opening
// lines include the wait.
const KeyPriceCase kStore{kStoreAtItsRows, "510 190", 30};

INSTANTIATE_TEST_SUITE_P(Edges, KeyForCoins,
                         ::testing::Values(EdgeCase{kCoinShop, 0}, EdgeCase{kCoinShop, 1}, EdgeCase{kStore, 0},
                                           EdgeCase{kStore, 1}));

class DecliningAKey : public ScreenScript, public ::testing::WithParamInterface<KeyPriceCase> {};

// 500 coins cover either price, so a lack of coins can't be what keeps the counts unchanged. The
// tap at 190 338 declines the prompt.
TEST_P(DecliningAKey, ChangesNothing) {
  expectPasses("set first_launch 1\nset key_count 1\nset coin_count 500\nlaunch\n" + std::string(GetParam().open) +
               "tap " + GetParam().button + "\nstep 1\ntap 190 338\nstep 2\nexpect key key_count 1\nexpect key coin_count 500\n" +
               "expect nolabel \"" + kDone + "\"\n");
}

INSTANTIATE_TEST_SUITE_P(Stores, DecliningAKey, ::testing::Values(kCoinShop, kStore));

// With no key the same button brings up an alert instead of the trade prompt, and closing it must
// leave the 4 coins alone.
TEST_F(Store, AKeyForCoinsNeedsAKey) {
  expectPasses(std::string("set first_launch 1\nset key_count 0\nset coin_count 4\nlaunch\n") + kStoreAtItsRows + R"(
tap 510 400
step 1
expect label "You have no keys to trade."
expect nolabel "Trade 1 key for 200 coins?"
tap 320 338
step 1
expect key key_count 0
expect key coin_count 4
)");
}

// The trade takes the one key and adds 200 to the 4 coins, so 204 is expected both in the saved
// value and on a label.
TEST_F(Store, AKeyBuys200CoinsOnceConfirmed) {
  expectPasses(std::string("set first_launch 1\nset key_count 1\nset coin_count 4\nlaunch\n") + kStoreAtItsRows + R"(
tap 510 400
step 1
expect label "Trade 1 key for 200 coins?"
tap 450 338
step 2
expect key key_count 0
expect key coin_count 204
expect label 204
expect label "Done! Enjoy your new balance."
expect nolabel "Trade 1 key for 200 coins?"
)");
}

// The first tap raises 10 coins to 15 and sets five_star. The alert is closed before the second
// tap so that this tap reaches the button again, where it must neither pay nor thank.
TEST_F(Store, TheRewardPaysFiveCoinsOnce) {
  expectPasses(std::string("set first_launch 1\nset coin_count 10\nlaunch\n") + kStoreAtItsRows + R"(
tap 510 610
step 1
expect key five_star 1
expect key coin_count 15
expect label 15
expect label "Thanks for the five stars! Here are 5 coins."
tap 320 338
step 1
expect nolabel "Thanks for the five stars! Here are 5 coins."
tap 510 610
step 1
expect key coin_count 15
expect nolabel "Thanks for the five stars! Here are 5 coins."
)");
}

// Here store_launch is left unset so that the guide appears, and opening the store must set it.
// The tree is printed on the first visit, after a touch and on a second visit.
TEST_F(Store, TheGuideShowsOnTheFirstVisitOnlyAndATouchRemovesIt) {
  ASSERT_EQ(run(R"(
set first_launch 1
launch
open IAPLayer 0
expect key store_launch 1
print tree
tap 320 568
step 1
print tree
open IAPLayer 0
print tree
)"),
            0)
      << output();
  const std::string out = output();
  EXPECT_NE(out.find("6:       MenuItemSprite"), std::string::npos) << out;
  EXPECT_NE(out.find("texture=guide_finger_up.png"), std::string::npos) << out;
  EXPECT_EQ(out.find("9:       MenuItemSprite"), std::string::npos) << out;
  EXPECT_EQ(out.find("11:       MenuItemSprite"), std::string::npos) << out;
}

TEST_F(Store, ItOpensAtTheTopOfTheListThenScrollsToItsTarget) {
  ASSERT_EQ(run(R"(
set first_launch 1
set store_launch 1
launch
open IAPLayer -300
print tree
wait 0.6
print tree
)"),
            0)
      << output();
  EXPECT_NE(output().find("6:       Node pos=(0.0,-1084.0)"), std::string::npos) << output();
  EXPECT_NE(output().find("8:       Node pos=(0.0,-300.0)"), std::string::npos) << output();
}

// The key count picks the dialog: 0 keys bring the alert and 1 key brings the trade prompt, each
// closed by a button in a different place.
struct DialogCase {
  const char* name;
  int keys;
  const char* text;
  const char* closeButton;
};

class StoreUnderADialog : public ScreenScript, public ::testing::WithParamInterface<DialogCase> {};

// The drag of 400 units would move an unblocked list, and the wait gives any scrolling time to
// show before the tree is printed. The dialog must then still answer a tap on its own button.
TEST_P(StoreUnderADialog, TheListStaysStillAndTheDialogKeepsItsButtons) {
  const DialogCase& c = GetParam();
  ASSERT_EQ(run("set first_launch 1\nset key_count " + std::to_string(c.keys) + "\nlaunch\n" + kStoreAtItsRows +
                "tap 510 400\nstep 1\nexpect label \"" + c.text + "\"\ndrag 320 900 320 500 0.5\nwait 1\nprint tree\n" +
                "tap " + c.closeButton + "\nstep 2\nexpect nolabel \"" + c.text + "\"\n"),
            0)
      << c.name << "\n" << output();
  // The list's container, straight under the scroll view.
  EXPECT_NE(output().find(":       Node pos=(0.0,0.0)\n"), std::string::npos) << c.name << "\n" << output();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, StoreUnderADialog,
                         ::testing::Values(DialogCase{"alert", 0, "You have no keys to trade.", "320 338"},
                                           DialogCase{"prompt", 1, "Trade 1 key for 200 coins?", "190 338"}));

// Unlike in KeyPriceCase, the open text has no final newline here, as the test adds it.
struct BackCase {
  const char* open;
  const char* back;
};

class StoreBack : public ScreenScript, public ::testing::WithParamInterface<BackCase> {};

TEST_P(StoreBack, GoesHome) {
  expectPasses(std::string("set first_launch 1\nset store_launch 1\nlaunch\n") + GetParam().open + "\nwait 0.6\ntap " +
               GetParam().back + "\nstep 2\nexpect scene IntroLayer\n");
}

// The second case asks for offset -1084, the position at which the list starts.
INSTANTIATE_TEST_SUITE_P(Stores, StoreBack,
                         ::testing::Values(BackCase{"open ShopLayer", "90 1036"}, BackCase{"open IAPLayer -1084", "90 1046"}));

}  // namespace
}  // namespace quillop::testing
