/*
 * Plays a quick quiz in which the player supplies the missing operator of a small equation.
 * showQuestion() slides the card out, has randomQuestion() refill it off screen and slides it
 * back; refreshScoreLabel() then opens the answer clock and starts the frame updates. A question
 * ends in update() when time runs out or in bottomButtonClicked(), and both shut the clock through
 * closeQuestion(). A right answer adds its milliseconds to score and schedules the next card or
 * the tally, while a wrong or late one ends the game.
 */
#include "game/levels/LevelLayer14.h"

#include <algorithm>
#include <utility>

#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer14", [](const std::string&) { return LevelLayer14::scene(); });

const Vec2 kCardHome(320, 568);
constexpr float kBelowScreenY = -200;
// How far above the field's stage the next card waits.
constexpr float kAboveTheStage = 200;
// Used for the way out and the way in, so a swap lasts 0.5 + 0.5 = 1.0 s; kSwapSeconds has to
// change with it, or the clock opens while the card still moves.
constexpr float kSlideSeconds = 0.5f;
// The equation's places, left of and right of the card's centre.
constexpr float kPlace = 85;
constexpr float kStartDelay = 2.0f;
// The clock starts as the card comes to rest.
constexpr float kSwapSeconds = 1.0f;
constexpr float kNextQuestionSeconds = 0.5f;
constexpr float kTallySeconds = 1.5f;
constexpr float kBadSeconds = 0.5f;
constexpr float kLossSeconds = 1.0f;
constexpr RatingLimits kAnswerRatings{.perfect = 600, .great = 700, .good = 800};
// Sees the sum at a glance and taps in about two thirds of a second.
constexpr AnswerBot::Skill kBotSkill{.thinkAtLeast = 0.45f, .thinkAtMost = 0.85f};

std::string operatorImage(int op) { return engine::format("level_14_answer_%d.png", op); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer14::scene() { return engine::sceneWithLayer<LevelLayer14>(); }

LevelLayer14::Equation LevelLayer14::makeEquation(int op, int first, int second) {
  // Lowering first keeps the operands apart: 3 and 3 become 2 and 3, so a subtraction gives 3 - 2
  // = 1 after the swap and not 0.
  if (first == second) first -= 1;
  switch (op) {
    case Addition: return {first, op, second, first + second};
    case Subtraction:
      if (second > first) std::swap(first, second);
      return {first, op, second, first - second};
    case Multiplication: return {first, op, second, first * second};
    // Division is built backwards from the product, which makes the quotient whole: operands 2 and
    // 3 give 6 / 3 = 2.
    default: return {first * second, op, second, first};
  }
}

bool LevelLayer14::holds(const Equation& shown, int op) {
  switch (op) {
    case Addition: return shown.first + shown.second == shown.result;
    case Subtraction: return shown.first - shown.second == shown.result;
    case Multiplication: return shown.first * shown.second == shown.result;
    // Checked by multiplying back, because integer division drops the remainder: 7 / 2 = 3 would
    // pass, whereas 3 * 2 = 6 is not 7. A zero divisor counts as false.
    default: return shown.second != 0 && shown.first == shown.result * shown.second;
  }
}

Rating LevelLayer14::answerRating(int ms) { return ratingFor(ms, kAnswerRatings); }

LevelLayer14::LevelLayer14() : bot(kBotSkill) {
  auto& textures = engine::TextureCache::shared();
  for (int value = 0; value <= 9; ++value) digitTextures.push_back(textures.addImage(engine::format("level_14_%d.png", value)));
  buildCard();
  ratingMarks.build(*this, {.withBad = true});
}

void LevelLayer14::buildCard() {
  // The field fits the visible width, and the equation's 600 points with it.
  playField = addPlayField();
  questionCard = addSprite(*playField, {.file = "level_14_0.png", .position = kCardHome, .visible = false});
  const engine::Size size = questionCard->getContentSize();
  const float midX = static_cast<float>(static_cast<int>(size.width) / 2);
  const float midY = static_cast<float>(static_cast<int>(size.height) / 2);
  const auto place = [&](const char* file, float x, float y) {
    return addSprite(*questionCard, {.file = file, .position = {midX + x, y}, .visible = false});
  };
  firstTensDigit = place("level_14_0.png", -3 * kPlace, midY);
  firstOnesDigit = place("level_14_0.png", -2 * kPlace, midY);
  blankLine = place("level_14_line.png", -kPlace, 0);
  operatorMark = place("level_14_answer_0.png", -kPlace, midY);
  equalsSign = place("level_14_equal.png", kPlace, midY);
  resultFirstDigit = place("level_14_0.png", 2 * kPlace, midY);
  resultSecondDigit = place("level_14_0.png", 3 * kPlace, midY);
}

void LevelLayer14::startGame() {
  LevelLayer::startGame();
  // A restart during a swap forgets the card's slide.
  questionCard->stopAllActions();
  questionCard->setPosition(kCardHome);
  questionCard->setVisible(false);
  useMillisecondsBoard({210, 60}, {480, 95});
  questionCount = 0;
  answerTime.restart();
  schedule("showQuestion", [this](float) { showQuestion(); }, 0, 0, kStartDelay);
  startBot();
}

void LevelLayer14::showQuestion() {
  // The refill sits between the two moves, while the card is below the screen, so the digits don't
  // change in view. Place then lifts the card above the stage for the second slide.
  questionCard->runAction(engine::Sequence::create({
      engine::MoveTo::create(kSlideSeconds, {kCardHome.x, kBelowScreenY}),
      engine::CallFunc::create([this] { randomQuestion(); }),
      engine::Place::create({kCardHome.x, playField->topOfStage() + kAboveTheStage}),
      engine::MoveTo::create(kSlideSeconds, kCardHome),
  }));
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, 0, 0, kSwapSeconds);
}

// Three draws always, in this order; products take two more of their own.
void LevelLayer14::randomQuestion() {
  const int p = draw::percentDouble();
  const int q = draw::percentDouble();
  answerOperator = draw::belowDouble(4);
  int first = p % 8 + 2;
  int second = q % 8 + 2;
  // Products and quotients drop the wider operands and draw 1 to 3 and 2 to 3 instead. The product
  // is then at most 6, since makeEquation() turns 3 and 3 into 2 and 3.
  if (answerOperator == Multiplication || answerOperator == Division) {
    first = draw::belowDouble(3) + 1;
    second = draw::belowDouble(2) + 2;
  }
  shown = makeEquation(answerOperator, first, second);

  showNumber(firstTensDigit, firstOnesDigit, shown.first, false);
  blankLine->setVisible(true);
  questionCard->setVisible(true);
  // The card's own picture is the second operand. It has a single place, so second must stay one
  // digit; the ranges above keep it between 1 and 9.
  questionCard->setTexture(digitTextures[static_cast<size_t>(shown.second)]);
  operatorMark->setVisible(false);
  equalsSign->setVisible(true);
  showNumber(resultFirstDigit, resultSecondDigit, shown.result, true);

  questionCount += 1;
  answerTime.restart();
  showMilliseconds(0);
}

// Two digits fill both places; one digit takes the left or the right one.
void LevelLayer14::showNumber(engine::Sprite* left, engine::Sprite* right, int value, bool singleOnTheLeft) {
  // 17 puts 1 on the left and 7 on the right. A single digit goes beside the operator or the
  // equals sign, and the other place is hidden because the previous card may have filled it.
  // Values must lie in 0 to 99.
  if (value >= 10) {
    left->setTexture(digitTextures[static_cast<size_t>(value / 10)]);
    right->setTexture(digitTextures[static_cast<size_t>(value % 10)]);
    left->setVisible(true);
    right->setVisible(true);
    return;
  }
  engine::Sprite* single = singleOnTheLeft ? left : right;
  single->setTexture(digitTextures[static_cast<size_t>(value)]);
  single->setVisible(true);
  (singleOnTheLeft ? right : left)->setVisible(false);
}

void LevelLayer14::refreshScoreLabel() {
  answerTime.open();
  scheduleUpdate();
}

void LevelLayer14::refreshTimeLabel() {}

void LevelLayer14::update(float dt) {
  const bool timeUp = answerTime.tick(dt);
  showMilliseconds(answerTime.ms());
  if (!timeUp) return;
  closeQuestion();
  instantOutAnimate();
}

void LevelLayer14::closeQuestion() {
  unscheduleUpdate();
  answerTime.close();
}

// One answer per question: taps while the card swaps or before the first
// card are ignored. Any operator that makes the equation true is right
// (4 - 2 = 2 and 4 / 2 = 2 alike).
void LevelLayer14::bottomButtonClicked(engine::Sprite* sender) {
  if (!answerTime.isOpen()) return;
  // Shutting the clock before judging keeps a second tap from counting. Its reading is still
  // needed further down, for the rating and the sum.
  closeQuestion();
  const int op = sender->getTag();
  operatorMark->setTexture(engine::TextureCache::shared().addImage(operatorImage(op)));
  operatorMark->setVisible(true);
  if (!holds(shown, op)) {
    ratingMarks.flashWord(Rating::Bad, kBadSeconds);
    schedule("instantOut", [this](float) { instantOutAnimate(); }, 0, 0, kLossSeconds);
    return;
  }
  ratingMarks.flash(answerRating(answerTime.ms()));
  score += answerTime.ms();
  if (questionCount >= kAnswersPerGame) {
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallySeconds);
  } else {
    schedule("showQuestion", [this](float) { showQuestion(); }, 0, 0, kNextQuestionSeconds);
  }
}

// The twelfth right answer leads here, so the divisor is 12. Whole division drops the fraction:
// 8000 / 12 gives 666.
void LevelLayer14::gameOver() { showTally(engine::format("%d", score / questionCount)); }

void LevelLayer14::resetBot() { bot.reset(); }

void LevelLayer14::botStep(float dt) {
  if (!isPlaying || !bot.step(dt, answerTime.isOpen())) return;
  int op = answerOperator;
  // A slip steps round the operators to a false one: for 4 / 2 = 2, Division wraps to Addition,
  // and 4 + 2 is not 2. The search ends, since addition and subtraction agree only when second is
  // 0, and holds() then refuses Division.
  if (bot.slips()) {
    do {
      op = (op + 1) % 4;
    } while (holds(shown, op));
  }
  botTapButton(static_cast<size_t>(op));
}

}  // namespace quillop
