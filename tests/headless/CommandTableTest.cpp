/*
 * Checks how a script line's words are matched to a command and its arguments. Usage lines are
 * registered in a table, find() picks the command and hands back the leftover words, and
 * checkArguments() then judges those words against the usage. The two steps fail separately:
 * find() throws for an unknown name, and a wrong argument count or choice surfaces only in the
 * second step.
 */
#include "hosts/headless/runner/CommandTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "hosts/headless/runner/ScriptErrors.h"

namespace headless {
namespace {

using Words = std::vector<std::string>;

// A small table shaped like the real one: families sharing a first word,
// optional arguments and fixed choices.
class CommandTableTest : public ::testing::Test {
 protected:
  // Lower-case words at the start of a usage form the name, capitals are arguments, brackets mark
  // an optional one and a bar separates fixed choices. The handlers are empty because these tests
  // look commands up without running them.
  void SetUp() override {
    for (const char* usage : {"expect label TEXT", "expect key KEY VALUE", "open CLASS [ARG]", "bot on|off",
                              "store fresh", "step N"}) {
      table.add(usage, When::Anytime, [](ScriptSession&, const CommandArgs&) {});
    }
  }

  std::string nameOf(const Words& words) const { return table.find(words).command->name; }

  CommandTable table;
};

TEST_F(CommandTableTest, TheLongestNameWinsAndTheRestAreArguments) {
  const auto match = table.find({"expect", "key", "coin_count", "12"});
  EXPECT_EQ(match.command->name, "expect key");
  EXPECT_EQ(match.args, (Words{"coin_count", "12"}));
  EXPECT_EQ(nameOf({"step", "3"}), "step");
  EXPECT_EQ(nameOf({"store", "fresh"}), "store fresh");
}

struct UnknownCase {
  Words words;
  const char* message;
};

class UnknownCommand : public CommandTableTest, public ::testing::WithParamInterface<UnknownCase> {};

// The message is compared as well as the type, hence the catch. It quotes the words up to the
// first that fits no name: "jump 3" reports only "jump", but "expect colour red" reports "expect
// colour", because "expect" does begin known names.
TEST_P(UnknownCommand, NamesWhatWasNotFound) {
  try {
    table.find(GetParam().words);
    FAIL() << "found a command";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Words, UnknownCommand,
                         ::testing::Values(UnknownCase{{"jump", "3"}, "unknown command \"jump\""},
                                           UnknownCase{{"expect", "colour", "red"}, "unknown command \"expect colour\""},
                                           UnknownCase{{"expect"}, "unknown command \"expect\""},
                                           UnknownCase{{"store", "old"}, "unknown command \"store old\""}));

struct ArityCase {
  Words words;
  bool accepted;
};

class CommandArguments : public CommandTableTest, public ::testing::WithParamInterface<ArityCase> {};

TEST_P(CommandArguments, FollowTheUsageLine) {
  // find() must succeed even for the refused cases: "open" without a class is still the open
  // command, and only checkArguments() rejects it.
  const auto match = table.find(GetParam().words);
  if (GetParam().accepted) {
    EXPECT_NO_THROW(match.command->checkArguments(match.args));
  } else {
    EXPECT_THROW(match.command->checkArguments(match.args), ScriptError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CommandArguments,
    ::testing::Values(ArityCase{{"step", "1"}, true}, ArityCase{{"step"}, false}, ArityCase{{"step", "1", "2"}, false},
                      ArityCase{{"open", "WinLayer"}, true}, ArityCase{{"open", "WinLayer", "1"}, true},
                      ArityCase{{"open"}, false}, ArityCase{{"open", "WinLayer", "1", "2"}, false},
                      ArityCase{{"bot", "on"}, true}, ArityCase{{"bot", "off"}, true},
                      ArityCase{{"bot", "maybe"}, false}, ArityCase{{"store", "fresh", "now"}, false}));

// "step COUNT" and "step N" differ only in the argument, so both claim the name "step". A mistake
// in the table itself is a logic_error, not the ScriptError a bad script gets.
TEST_F(CommandTableTest, ANameIsTakenOnce) {
  EXPECT_THROW(table.add("step COUNT", When::Anytime, {}), std::logic_error);
}

TEST_F(CommandTableTest, AUsageMustStartWithAName) {
  EXPECT_THROW(table.add("N step", When::Anytime, {}), std::logic_error);
}

}  // namespace
}  // namespace headless
