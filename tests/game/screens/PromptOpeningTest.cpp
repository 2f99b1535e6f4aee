// The prompts the fail screens open: laid over the screen above everything
// on it, the use-key prompt told which screen opened it. Screens that are not
// on the stage keep the prompt as a child, so it can be looked at.
#include <string>

#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/screens/FailLayer.h"
#include "game/screens/InstantOutLayer.h"
#include "game/screens/prompts/ArcadeContinueLayer.h"
#include "game/screens/prompts/UseKeyHintLayer.h"
#include "tests/game/screens/ScreenTest.h"

namespace quillop {
namespace {

using PromptOpeningTest = ScreenTest;

template <class Prompt>
Prompt* openedPrompt(const engine::Node& screen) {
  for (const auto& child : screen.getChildren()) {
    if (auto* prompt = dynamic_cast<Prompt*>(child.get())) return prompt;
  }
  return nullptr;
}

TEST_F(PromptOpeningTest, FailSkipLaysTheUseKeyPromptOverItsScreen) {
  auto fail = engine::makeRef<FailLayer>("3");
  fail->skipItemClicked(nullptr);
  auto* prompt = openedPrompt<UseKeyHintLayer>(*fail);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->owner, fail.get());
  EXPECT_EQ(prompt->getZOrder(), 200);
}

TEST_F(PromptOpeningTest, InstantOutSkipLaysTheUseKeyPromptOverItsScreen) {
  auto instantOut = engine::makeRef<InstantOutLayer>(0);
  instantOut->skipMenuClicked(nullptr);
  auto* prompt = openedPrompt<UseKeyHintLayer>(*instantOut);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->owner, instantOut.get());
  EXPECT_EQ(prompt->getZOrder(), 200);
}

struct ContinueCase {
  int failures;
  bool prompted;
};

class ArcadeRetry : public PromptOpeningTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ArcadeRetry, AfterTheFourthFailureAsksToPayForTheRun) {
  levels().isArcade = 1;
  Common::saveDataByKeyValue(keys::kArcadeFailed, std::to_string(GetParam().failures));
  auto fail = engine::makeRef<FailLayer>("");
  fail->retryItemClicked(nullptr);
  auto* prompt = openedPrompt<ArcadeContinueLayer>(*fail);
  EXPECT_EQ(prompt != nullptr, GetParam().prompted);
  if (prompt) {
    EXPECT_EQ(prompt->getZOrder(), 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Failures, ArcadeRetry,
                         ::testing::Values(ContinueCase{3, false}, ContinueCase{4, true}, ContinueCase{5, true}));

}  // namespace
}  // namespace quillop
