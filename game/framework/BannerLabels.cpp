/*
 * Keeps two labels parked off the screen and moves them in and out with actions. build() has to
 * come before show() and park(), which use the labels it stores.
 */
#include "game/framework/BannerLabels.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"

namespace quillop {

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kStaySeconds = 1.1f;

engine::LabelTTF* addWord(engine::Node& parent, const std::string& text, engine::Vec2 away, engine::Color3B colour) {
  auto label = engine::LabelTTF::create(text, BannerLabels::kFont, BannerLabels::kFontSize);
  label->setPosition(away);
  label->setColor(colour);
  // The parent owns the label from here on, so the plain pointer is good only while the label
  // stays in the scene.
  engine::LabelTTF* raw = label.get();
  parent.addChild(std::move(label));
  return raw;
}

void bringIn(engine::LabelTTF* label, const std::string& text, engine::Vec2 shown, engine::Vec2 away) {
  label->setString(text);
  // The trip takes 0.2 + 1.1 + 0.2 = 1.5 s and ends at the parking place.
  label->runAction(engine::Sequence::create({
      engine::MoveTo::create(kSlideSeconds, shown),
      engine::DelayTime::create(kStaySeconds),
      engine::MoveTo::create(kSlideSeconds, away),
  }));
}

}  // namespace

void BannerLabels::build(engine::Node& parent, const std::string& title, const std::string& line,
                         engine::Color3B colour) {
  titleLabel = addWord(parent, title, kTitleAway, colour);
  lineLabel = addWord(parent, line, kLineAway, colour);
}

void BannerLabels::show(const std::string& title, const std::string& line) {
  bringIn(titleLabel, title, {320, 788}, kTitleAway);
  bringIn(lineLabel, line, {320, 718}, kLineAway);
}

void BannerLabels::park() {
  // Stopped before the move, or a running slide would carry the word off again.
  for (engine::LabelTTF* label : {titleLabel, lineLabel}) label->stopAllActions();
  titleLabel->setPosition(kTitleAway);
  lineLabel->setPosition(kLineAway);
}

}  // namespace quillop
