#include "game/levels/LevelLayer12.h"

#include <algorithm>
#include <vector>

#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/render/TextureCache.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer12", [](const std::string&) { return LevelLayer12::scene(); });

const Vec2 kQuestionHome(320, 568);
constexpr float kQuestionBoxSide = 600;
const Vec2 kBadgeHome(461, 765);
const Vec2 kTitleHome(320, 768);
constexpr float kBelowScreenY = -200;
// How far above the field's stage an item waits to drop in.
constexpr float kAboveTheStage = 200;
constexpr float kDropSeconds = 0.5f;
constexpr int kBadgeCount = 10;
constexpr float kStartDelay = 2.0f;
// The clock starts as the question lands.
constexpr float kLandingSeconds = 1.0f;
constexpr float kAfterAnswerSeconds = 1.5f;
constexpr RatingLimits kAnswerRatings{.perfect = 1000, .great = 2000, .good = 3000};
// A quick reader who knows the answers: the question can be read while it
// lands, so most answers come within a second and a half.
constexpr AnswerBot::Skill kBotSkill{.thinkAtLeast = 0.7f, .thinkAtMost = 1.5f};

std::vector<std::string> stringsOf(const engine::PlistValue& array) {
  std::vector<std::string> texts;
  for (const engine::PlistValue& item : array.asArray()) texts.push_back(item.asString());
  return texts;
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer12::scene() { return engine::sceneWithLayer<LevelLayer12>(); }

Rating LevelLayer12::answerRating(int ms) { return ratingFor(ms, kAnswerRatings); }

LevelLayer12::LevelLayer12() : bot(kBotSkill) {
  auto title = engine::Sprite::create("level_12_title.png");
  // The title board over the question is the highest the play reaches.
  playField = addPlayField(kTitleHome.y + title->getContentSize().height / 2 - visible::bottom());
  titleSprite = addSprite(*playField, title, {.position = {kTitleHome.x, kBelowScreenY}});

  // The field fits the visible width, so the box does too.
  auto label = engine::LabelTTF::create("", "Helvetica", 45, {kQuestionBoxSide, kQuestionBoxSide},
                                        engine::TextHAlignment::Left, engine::TextVAlignment::Center);
  label->setPosition(kQuestionHome);
  playField->addChild(label);
  questionLabel = label.get();

  badgeSprite = addSprite(*playField, {.file = "level_12_1.png", .position = kBadgeHome, .visible = false});
  copyQuestions();

  auto& textures = engine::TextureCache::shared();
  for (int number = 1; number <= kBadgeCount; ++number) {
    badgeTextures.push_back(textures.addImage(engine::format("level_12_%d.png", number)));
  }
  ratingMarks.build(*this, {.withBad = true});
}

void LevelLayer12::copyQuestions() {
  const engine::PlistValue& entry = LevelManager::sharedLevelManager()->currentLevelDictionary;
  questionList = stringsOf(entry["questions"]);
  answerList = stringsOf(entry["answers"]);
}

void LevelLayer12::startGame() {
  LevelLayer::startGame();
  timeLabel->setVisible(false);
  // A restart during a drop puts everything back where it waits for the first.
  titleSprite->stopAllActions();
  titleSprite->setPosition(kTitleHome.x, kBelowScreenY);
  questionLabel->stopAllActions();
  questionLabel->setPosition(kQuestionHome);
  badgeSprite->stopAllActions();
  badgeSprite->setPosition(kBadgeHome);
  titleSprite->setVisible(false);
  questionLabel->setVisible(false);
  badgeSprite->setVisible(false);
  useMillisecondsBoard({210, 60}, {480, 95});

  questionCount = 0;
  answerTime.restart();
  copyQuestions();
  schedule("showQuestion", [this](float) { showQuestion(); }, 0, 0, kStartDelay);
  startBot();
}

void LevelLayer12::showQuestion() {
  dropIn(questionLabel, kQuestionHome, true);
  dropIn(badgeSprite, kBadgeHome, false);
  dropIn(titleSprite, kTitleHome, false);
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, 0, 0, kLandingSeconds);
}

// Out at the bottom, in again from the top; the question changes while it is
// off screen.
void LevelLayer12::dropIn(engine::Node* item, Vec2 home, bool drawsTheQuestion) {
  std::vector<engine::RefPtr<engine::Action>> steps{engine::MoveTo::create(kDropSeconds, {home.x, kBelowScreenY})};
  if (drawsTheQuestion) steps.push_back(engine::CallFunc::create([this] { randomQuestion(); }));
  steps.push_back(engine::Place::create({home.x, playField->topOfStage() + kAboveTheStage}));
  steps.push_back(engine::MoveTo::create(kDropSeconds, home));
  item->runAction(engine::Sequence::create(std::move(steps)));
}

void LevelLayer12::randomQuestion() {
  const int pick = draw::belowDouble(static_cast<int>(questionList.size()));
  questionLabel->setString(questionList[static_cast<size_t>(pick)]);
  questionLabel->setVisible(true);
  titleSprite->setVisible(true);

  badgeSprite->setTexture(badgeTextures[static_cast<size_t>(questionCount)]);
  badgeSprite->setVisible(true);

  rightAnswer = engine::parseLeadingInt(answerList[static_cast<size_t>(pick)]);
  questionCount += 1;
  answerTime.restart();
  showMilliseconds(0);

  questionList.erase(questionList.begin() + pick);
  answerList.erase(answerList.begin() + pick);
}

void LevelLayer12::refreshScoreLabel() {
  answerTime.open();
  scheduleUpdate();
}

void LevelLayer12::update(float dt) {
  const bool timeUp = answerTime.tick(dt);
  showMilliseconds(answerTime.ms());
  if (!timeUp) return;
  closeQuestion();
  instantOutAnimate();
}

void LevelLayer12::closeQuestion() {
  unscheduleUpdate();
  answerTime.close();
}

// Only the open question takes an answer: a tap while one drops in, after
// it was answered or before the first would otherwise count again.
void LevelLayer12::bottomButtonClicked(engine::Sprite* sender) {
  if (!answerTime.isOpen()) return;
  closeQuestion();
  if (sender->getTag() != rightAnswer) {
    ratingMarks.flashWord(Rating::Bad);
    schedule("instantOut", [this](float) { instantOutAnimate(); }, 0, 0, kAfterAnswerSeconds);
    return;
  }
  ratingMarks.flash(answerRating(answerTime.ms()));
  score += answerTime.ms();
  if (questionCount >= kQuestionsPerGame) {
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kAfterAnswerSeconds);
  } else {
    schedule("showQuestion", [this](float) { showQuestion(); }, 0, 0, kAfterAnswerSeconds);
  }
}

void LevelLayer12::refreshTimeLabel() {}

void LevelLayer12::gameOver() { showTally(engine::format("%d", score / questionCount)); }

void LevelLayer12::resetBot() { bot.reset(); }

void LevelLayer12::botStep(float dt) {
  if (!isPlaying || !bot.step(dt, answerTime.isOpen())) return;
  const int buttons = static_cast<int>(bottomButtons.size());
  const int wrong = (rightAnswer + 1) % buttons;
  botTapButton(static_cast<size_t>(bot.slips() ? wrong : rightAnswer));
}

}  // namespace quillop
