/*
 * Two labels are made once by build and reused: show rewrites their text and sends each on its own
 * trip in and back out. build has to run before show, because both label pointers are null until
 * then.
 */
#include "game/framework/RoundBanner.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"

namespace quillop {
namespace {

constexpr const char* kFont = "AvenirNextCondensed-Heavy";
constexpr float kFontSize = 80;
const engine::Vec2 kTitleAway(320, 1336);
const engine::Vec2 kNumberAway(320, -200);
const engine::Vec2 kTitleShown(320, 788);
const engine::Vec2 kNumberShown(320, 718);

// 0.2 s in, 1.1 s held and 0.2 s out make a visit of 1.5 s. It ends at `away`, so the label waits
// off screen for the next show.
engine::RefPtr<engine::Action> visit(engine::Vec2 shown, engine::Vec2 away) {
  return engine::Sequence::create(
      {engine::MoveTo::create(0.2f, shown), engine::DelayTime::create(1.1f), engine::MoveTo::create(0.2f, away)});
}

}  // namespace

void RoundBanner::build(engine::Node& parent) {
  auto title = engine::LabelTTF::create("Round", kFont, kFontSize);
  title->setPosition(kTitleAway);
  parent.addChild(title);
  titleLabel = title.get();
  auto number = engine::LabelTTF::create("1", kFont, kFontSize);
  number->setPosition(kNumberAway);
  parent.addChild(number);
  numberLabel = number.get();
}

void RoundBanner::show(const std::string& title, const std::string& number) {
  titleLabel->setString(title);
  titleLabel->runAction(visit(kTitleShown, kTitleAway));
  numberLabel->setString(number);
  numberLabel->runAction(visit(kNumberShown, kNumberAway));
}

}  // namespace quillop
