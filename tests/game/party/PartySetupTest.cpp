// The party's setup screen: how many play, their names typed on the
// on-screen and on a physical keyboard, faces, colours, the rounds, and the
// players offered again next time.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "game/screens/party/NameKeyboard.h"
#include "game/screens/party/PartyFlow.h"
#include "game/screens/party/PartySetupLayer.h"
#include "hosts/headless/game/RunningLayer.h"
#include "tests/game/screens/ScreenScript.h"

namespace quillop::testing {
namespace {

// Scripts written as text drive the setup screen here: the fixture adds a `press` command, whose
// words itemNamed turns into one of the running layer's menu items, and a `remember players`
// command that copies the players out for checks in C++. The layer and its keyboard are looked up
// afresh at each press, so a script has to open the screen, and a name's keyboard, before pressing
// anything on them. Other results are read from the labels on screen or from the party that
// PartyFlow shares.
PartySetupLayer& setup() {
  PartySetupLayer* layer = headless::runningLayer<PartySetupLayer>();
  if (layer == nullptr) throw headless::ExpectFailed("the setup screen is not showing");
  return *layer;
}

// The keyboard overlay over the setup screen.
NameKeyboard& keyboard() {
  // Only direct children of the setup layer are searched, and the first keyboard found is taken.
  for (const auto& child : setup().getChildren()) {
    if (auto* keys = dynamic_cast<NameKeyboard*>(child.get())) return *keys;
  }
  throw headless::ExpectFailed("no keyboard is up");
}

// The first word picks the kind of item, and the second is a number or, for `key`, a character.
// Seats count from 1 in a script and from 0 in seatItems, so `name 2` reads index 1. A seat item
// without a number gives n = 0, which becomes a huge index that at() refuses by throwing.
const engine::MenuItem& itemNamed(const headless::CommandArgs& args) {
  const std::string what = args.text(0);
  const int n = args.size() > 1 ? engine::parseLeadingInt(args.text(1)) : 0;
  if (what == "plus") return *setup().plusButton();
  if (what == "minus") return *setup().minusButton();
  if (what == "start") return *setup().startButton();
  if (what == "rounds") return *setup().roundChip(n);
  // `back` and `ok` stand for the two keys without a printable character; otherwise the first
  // character of the word is the key, so `press key " "` is the space.
  if (what == "key") return *keyboard().keyFor(args.text(1) == "back" ? '\b' : args.text(1) == "ok" ? '\n' : args.text(1)[0]);
  const PartySetupLayer::SeatItems& seat = setup().seatItems().at(static_cast<size_t>(n - 1));
  if (what == "name") return *seat.name;
  if (what == "face") return *seat.badge;
  return *seat.colour;
}

class PartySetup : public ScreenScript {
 protected:
  PartySetup() {
    // A finger on one of the screen's own items: `press plus`, `press name 2`, `press key A`.
    runner.commands().add("press ITEM [N]", headless::When::OnStage, [](headless::ScriptSession& session, const headless::CommandArgs& args) {
      headless::tapItem(session, itemNamed(args));
      // Two frames pass before the next script line runs, so that line sees what the tap led to.
      session.driver().step();
      session.driver().step();
    });
    runner.commands().add("remember players", headless::When::OnStage,
                          [this](headless::ScriptSession&, const headless::CommandArgs&) { players = setup().players(); });
  }

  std::vector<PartyPlayer> players;
};

// From three players the first minus gives two and the second changes nothing. Seven presses of
// plus then reach eight with the sixth, and the seventh is refused.
TEST_F(PartySetup, OffersTwoToEightPlayersAndNeverMore) {
  expectPasses(R"(
set first_launch 1
launch
open ModeLayer
tap 320 498
wait 0.2
expect scene PartySetupLayer
expect label 3
press minus
press minus
expect label 2
press plus
press plus
press plus
press plus
press plus
press plus
press plus
expect label 8
expect label "Player 8"
)");
}

// Five presses of plus fill all eight seats before any colour or face is changed, so each change
// happens while every other seat already holds one.
TEST_F(PartySetup, EveryPlayerKeepsAColourAndAFaceOfTheirOwn) {
  expectPasses(R"(
set first_launch 1
launch
open PartySetupLayer
press plus
press plus
press plus
press plus
press plus
press colour 1
press colour 1
press face 3
press face 3
press face 3
remember players
)");
  // A set drops duplicates, so eight entries from eight players mean that no two share a colour or
  // a face.
  ASSERT_EQ(players.size(), 8u);
  std::set<int> colours;
  std::set<int> faces;
  for (const PartyPlayer& player : players) {
    colours.insert(player.colour);
    faces.insert(player.face);
  }
  EXPECT_EQ(colours.size(), 8u);
  EXPECT_EQ(faces.size(), 8u);
}

// The on-screen keys give a capital at the start of each word and small letters after it: A, N, N,
// space, L, back, E, E ends as "Ann Ee". Backspace on the physical keyboard removes a whole Korean
// character, not one byte of it, and a name of spaces alone falls back to "Player 3".
TEST_F(PartySetup, NamesAreTypedOnEitherKeyboardAndOfferedAgainNextTime) {
  expectPasses(R"(
set first_launch 1
launch
open PartySetupLayer
press name 1
press key A
press key N
press key N
press key " "
press key L
press key back
press key E
press key E
press key ok
expect label "Ann Ee"
press name 2
type "Mi 민지"
key backspace
key enter
step 2
expect label "Mi 민"
press name 3
type "   "
key enter
step 2
expect label "Player 3"
press rounds 10
press start
expect scene ReadyLayer1
expect label "Round 1 of 10"
open PartySetupLayer
expect label "Ann Ee"
expect label "Mi 민"
)");
  EXPECT_EQ(PartyFlow::shared().party().roundCount(), 10);
  EXPECT_EQ(PartyFlow::shared().party().players().at(1).name, "Mi 민");
}

// Sixteen letters are typed and the first twelve, A to l, are kept; the rest are dropped without
// closing the keyboard.
TEST_F(PartySetup, ANameStopsAtTwelveCharacters) {
  expectPasses(R"(
set first_launch 1
launch
open PartySetupLayer
press name 1
type "Abcdefghijklmnop"
key enter
step 2
expect label "Abcdefghijkl"
)");
}

}  // namespace
}  // namespace quillop::testing
