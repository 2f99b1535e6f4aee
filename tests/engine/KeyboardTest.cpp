// Typed text: it reaches the one listening field at the start of the next
// step, in order, and nothing else; typing nobody listens to is dropped.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Layer.h"

namespace engine::testing {
namespace {

// A field that writes down what it was typed, Backspace as "<" and Enter as "|".
class Field : public Layer, public KeyboardDelegate {
 public:
  void keyTyped(const KeyEvent& event) override {
    if (event.press == KeyPress::Text) typed += event.text;
    if (event.press == KeyPress::Backspace) typed += "<";
    if (event.press == KeyPress::Enter) {
      typed += "|";
      // Enter ends the editing: nothing after it in the same step is taken.
      if (stopOnEnter) Director::shared().keyboard().stopListening(this);
    }
  }
  std::string typed;
  bool stopOnEnter = false;
};

class KeyboardTest : public EngineTest {
 protected:
  Keyboard& keyboard() { return Director::shared().keyboard(); }
  Field& addField() {
    auto field = makeRef<Field>();
    scene->addChild(field);
    return *field;
  }
};

TEST_F(KeyboardTest, TypingArrivesInOrderAtTheNextStep) {
  Field& field = addField();
  keyboard().listen(&field, &field);
  keyboard().queue({KeyPress::Text, "Mi"});
  keyboard().queue({KeyPress::Backspace, ""});
  keyboard().queue({KeyPress::Text, "민지"});
  EXPECT_EQ(field.typed, "");
  step();
  EXPECT_EQ(field.typed, "Mi<민지");
}

TEST_F(KeyboardTest, OnlyTheNewestFieldListens) {
  Field& first = addField();
  Field& second = addField();
  keyboard().listen(&first, &first);
  keyboard().listen(&second, &second);
  keyboard().queue({KeyPress::Text, "a"});
  step();
  EXPECT_EQ(first.typed, "");
  EXPECT_EQ(second.typed, "a");
}

TEST_F(KeyboardTest, EndingTheEditingDropsWhatFollowsInTheSameStep) {
  Field& field = addField();
  field.stopOnEnter = true;
  keyboard().listen(&field, &field);
  keyboard().queue({KeyPress::Text, "ok"});
  keyboard().queue({KeyPress::Enter, ""});
  keyboard().queue({KeyPress::Text, "late"});
  step();
  EXPECT_EQ(field.typed, "ok|");
}

TEST_F(KeyboardTest, APausedOrRemovedFieldGetsNothingAndNothingIsKeptForLater) {
  Field& field = addField();
  keyboard().listen(&field, &field);
  field.pauseSchedulerAndActions();
  keyboard().queue({KeyPress::Text, "while paused"});
  step();
  field.resumeSchedulerAndActions();
  step();
  EXPECT_EQ(field.typed, "");

  auto kept = RefPtr<Field>(&field);
  field.removeFromParent();
  keyboard().queue({KeyPress::Text, "off stage"});
  step();
  EXPECT_EQ(kept->typed, "");
  keyboard().stopListening(kept.get());
}

}  // namespace
}  // namespace engine::testing
