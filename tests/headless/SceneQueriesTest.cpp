// Whether the texts on screen fit: boxed text that needs more room than its
// box, and text that runs past an edge of the visible area.
#include "hosts/headless/runner/SceneQueries.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

namespace headless::testing {
namespace {

using engine::LabelTTF;
using engine::TextHAlignment;

// Origin and size, so y runs from 100 to 1000 and x from 0 to 640. The top edge is the sum of the
// two, not 900.
const engine::Rect kVisible{{0, 100}, {640, 900}};

// The label is made by a function and not stored in the case, so it is created inside the running
// test, after SetUp() has reset the director, and not while the case list is being built.
struct FitCase {
  const char* name;
  engine::RefPtr<LabelTTF> (*make)();
  const char* problem;  // "" when it fits
};

engine::RefPtr<LabelTTF> placed(engine::RefPtr<LabelTTF> label, engine::Vec2 at) {
  label->setPosition(at);
  return label;
}

class TextsFit : public ::testing::TestWithParam<FitCase> {
 protected:
  void SetUp() override { engine::Director::shared().reset(); }
};

// The size check has to be an ASSERT, since the next line reads the first entry. In the other
// branch front() is evaluated only when the assertion fails, and then the list has an entry.
TEST_P(TextsFit, NamesEachTextThatDoesNotFit) {
  auto root = engine::Node::create();
  root->addChild(GetParam().make());
  const auto misfits = textsThatDoNotFit(root.get(), kVisible);
  if (std::string(GetParam().problem).empty()) {
    EXPECT_TRUE(misfits.empty()) << misfits.front();
  } else {
    ASSERT_EQ(misfits.size(), 1u);
    EXPECT_NE(misfits[0].find(GetParam().problem), std::string::npos) << misfits[0];
  }
}

// Only text that is partly visible counts as running past an edge; the label at x 1040 lies wholly
// outside and is not reported. For boxed text the drawn words matter, not the box: the 400-wide
// box at x 500 crosses the edge at 640, but its short left-aligned "Hi" does not.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextsFit,
    ::testing::Values(
        FitCase{"InTheMiddle", [] { return placed(LabelTTF::create("Hello", "Arial", 40), {320, 500}); }, ""},
        FitCase{"PastTheRightEdge", [] { return placed(LabelTTF::create("Hello there", "Arial", 40), {620, 500}); },
                "past the right edge"},
        FitCase{"PastTheTopEdge", [] { return placed(LabelTTF::create("Hello", "Arial", 40), {320, 995}); },
                "past the top edge"},
        FitCase{"EntirelyOffScreen", [] { return placed(LabelTTF::create("Hello", "Arial", 40), {1040, 500}); }, ""},
        FitCase{"TooLongForItsBox",
                [] { return placed(LabelTTF::create(std::string(300, 'w'), "Arial", 30, {200, 60}, TextHAlignment::Left),
                                   {320, 500}); },
                "needs more room than its 200 x 60 box"},
        FitCase{"ABoxPastTheEdgeWithShortTextInside",
                [] { return placed(LabelTTF::create("Hi", "Arial", 30, {400, 60}, TextHAlignment::Left), {500, 500}); },
                ""},
        FitCase{"Hidden",
                [] {
                  // The same label and place as PastTheRightEdge, so hiding it is all that keeps
                  // it from being reported.
                  auto label = placed(LabelTTF::create("Hello there", "Arial", 40), {620, 500});
                  label->setVisible(false);
                  return label;
                },
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace headless::testing
