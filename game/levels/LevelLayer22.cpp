/*
 * Shows a card with a word picture and a colour picture, to be tapped only when their numbers
 * agree. Two card sprites take turns: the back one is dealt, the two slide apart and swap order,
 * and judgeCard opens the new front card to answers and starts its clock. A matching card waits
 * for a tap or the clock's limit; a mismatched one moves on by timer, and tapping it loses.
 * cardMatches describes the card dealt last, so the card to be judged next has to be the last one
 * dealt.
 */
#include "game/levels/LevelLayer22.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/LanguageFolderSprite.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer22", [](const std::string&) { return LevelLayer22::scene(); });

constexpr const char* kSheet = "level_22_piao.plist";
constexpr int kNumbers = 6;
const Vec2 kWordAt(260, 270);
const Vec2 kColourAt(260, 95);
constexpr float kCardY = 455;
constexpr float kShuffleStep = 530;
constexpr float kShuffleSeconds = 0.3f;
constexpr float kFirstCardDelay = 2.0f;
// Has to run out before update's clock reaches kLongestReaction, since that clock also runs on
// mismatched cards.
constexpr float kMismatchSeconds = 2.0f;
constexpr float kAfterAnswerSeconds = 1.0f;
constexpr float kLossDelay = 0.5f;
constexpr RatingLimits kReactionRatings{.perfect = 480, .great = 560, .good = 640};

// The number is kept as the picture's tag, which wordOn and colourOn read back.
void addNumberPicture(engine::Sprite* card, const char* family, int number, Vec2 at) {
  addSprite(*card, engine::Sprite::createWithSpriteFrameName(engine::format("%s_%d.png", family, number)),
            {.position = at, .tag = number});
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer22::scene() { return engine::sceneWithLayer<LevelLayer22>(); }

Rating LevelLayer22::ratingFor(int reactionMs) { return quillop::ratingFor(reactionMs, kReactionRatings); }

LevelLayer22::LevelLayer22() {
  inLanguageFolder([] { engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet); });
  const float oy = visible::bottom();
  playField = addPlayField();
  card1 = addSprite(*playField, {.file = "level_22_bg1.png", .position = {320, oy + kCardY}, .z = 0, .visible = false});
  card2 = addSprite(*playField, {.file = "level_22_bg1.png", .position = {320, oy + kCardY}, .z = 1, .visible = false});
  ratingMarks.build(*this, {.withBad = true});
}

LevelLayer22::~LevelLayer22() {
  inLanguageFolder([] { engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); });
}

// The layer's own timers and actions go; the ready and go banners are
// children and keep theirs, so play still starts.
void LevelLayer22::cancelEverything() {
  unscheduleAllSelectors();
  stopAllActions();
}

void LevelLayer22::startGame() {
  LevelLayer::startGame();
  matchesShown = 0;
  reactionTime = 0;
  totalReaction = 0;
  // A restart forgets the last attempt's mismatches, so its first cards
  // follow the same odds as a fresh round's.
  mismatchStreak = 0;
  scoreLabel->setString("000");
  subLabel->setString("MS");

  const float oy = visible::bottom();
  // A restart in mid-shuffle finds the cards off centre, with swapOrder and judgeCard still to
  // come in their actions.
  for (engine::Sprite* card : {card1, card2}) {
    card->setVisible(false);
    card->stopAllActions();
    card->setPosition(320, oy + kCardY);
  }
  playField->reorderChild(card1, 0);
  refreshCard1();
  playField->reorderChild(card2, 1);
  // Dealt last because it lies in front: cardMatches keeps the result of the latest deal, and
  // judgeCard reads it for this card.
  refreshCard2();

  // Comes before the schedule below, or it would cancel the first judgeCard too.
  cancelEverything();
  schedule("judgeCard", [this](float) { judgeCard(); }, 0, 0, kFirstCardDelay);
  startBot();
}

void LevelLayer22::refreshCard1() { deal(card1, true); }
void LevelLayer22::refreshCard2() { deal(card2, false); }

// The first card is forced to match after three mismatches in a row (after
// two, one time in two), the second after two (after one, one time in two).
bool LevelLayer22::colourDrawnAgain(bool firstCard, int b, int streak) { return (firstCard ? b + 1 : b) >= streak; }

void LevelLayer22::deal(engine::Sprite* card, bool firstCard) {
  for (const auto& child : card->getChildren()) child->stopAllActions();
  card->removeAllChildren();
  const int word = draw::below(kNumbers);
  addNumberPicture(card, "level_22_piao", word, kWordAt);
  const int b = draw::below(2);
  // A colour drawn again can still equal the word by chance; otherwise it copies the word and the
  // match is certain. On the first card a streak of 3 forces this, since b + 1 is at most 2.
  const int colour = colourDrawnAgain(firstCard, b, mismatchStreak) ? draw::below(kNumbers) : word;
  addNumberPicture(card, "level_22_color", colour, kColourAt);
  cardMatches = word == colour;
}

// Relies on deal adding the word first and the colour second, and on the card having been dealt.
int LevelLayer22::wordOn(const engine::Sprite* card) { return card->getChildren()[0]->getTag(); }
int LevelLayer22::colourOn(const engine::Sprite* card) { return card->getChildren()[1]->getTag(); }

const engine::Sprite* LevelLayer22::frontCard() const { return card1->getZOrder() == 1 ? card1 : card2; }

void LevelLayer22::judgeCard() {
  setTouchEnabled(true);
  scheduleUpdate();
  card1->setVisible(true);
  card2->setVisible(true);
  // A matching card gets no timer of its own. It is counted when shown, so the count is already
  // full when the last match is answered.
  if (cardMatches) {
    mismatchStreak = 0;
    matchesShown += 1;
    return;
  }
  mismatchStreak += 1;
  schedule("moveCard", [this](float) { moveCard(); }, 0, 0, kMismatchSeconds);
}

// The answer clock adds each frame's milliseconds, truncated.
void LevelLayer22::update(float dt) {
  // At 60 frames a second each 16.67 ms frame adds 16, so a real second reads as 960.
  reactionTime = static_cast<int>(static_cast<float>(reactionTime) + dt * 1000.0f);
  if (reactionTime > kLongestReaction) reactionTime = kLongestReaction;
  scoreLabel->setString(engine::format("%03d", reactionTime));
  if (reactionTime < kLongestReaction) return;
  disableTouch();
  cancelEverything();
  instantOutType = InstantOutTimeout;
  instantOutAnimate();
}

void LevelLayer22::bottomButtonClicked(engine::Sprite*) {
  setTouchEnabled(false);
  if (cardMatches) {
    // Stops the clock, so the total and the rating use the same time and the limit can't be
    // reached while the next card is awaited.
    unscheduleUpdate();
    totalReaction += reactionTime;
    ratingMarks.flash(ratingFor(reactionTime));
    schedule("afterAnswer",
             [this](float) {
               if (matchesShown == kMatchesToPlay) {
                 gameOver();
               } else {
                 moveCard();
               }
             },
             0, 0, kAfterAnswerSeconds);
    return;
  }
  disableTouch();
  // Takes away the pending moveCard, which would bring on another card during the loss. The loss
  // has to be scheduled after this call to survive it.
  cancelEverything();
  ratingMarks.flashWord(Rating::Bad);
  schedule("instantOut", [this](float) { instantOutAnimate(); }, 0, 0, kLossDelay);
}

// Touch stays off while the cards change places: the back card is already
// dealt, and a tap then would answer a card nobody has seen.
void LevelLayer22::moveCard() {
  setTouchEnabled(false);
  unscheduleUpdate();
  reactionTime = 0;
  scoreLabel->setString("000");
  const bool firstAtBack = card1->getZOrder() == 0;
  if (firstAtBack) {
    refreshCard1();
  } else {
    refreshCard2();
  }
  engine::Sprite* dealt = firstAtBack ? card1 : card2;
  engine::Sprite* other = firstAtBack ? card2 : card1;
  // The cards move 530 in opposite directions, so swapOrder runs at 0.3 s, when they are furthest
  // apart. judgeCard follows at 0.6 s, with both back in place.
  dealt->runAction(engine::Sequence::create({
      engine::MoveBy::create(kShuffleSeconds, {kShuffleStep, 0}),
      engine::CallFunc::create([this] { swapOrder(); }),
      engine::MoveBy::create(kShuffleSeconds, {-kShuffleStep, 0}),
  }));
  other->runAction(engine::Sequence::create({
      engine::MoveBy::create(kShuffleSeconds, {-kShuffleStep, 0}),
      engine::MoveBy::create(kShuffleSeconds, {kShuffleStep, 0}),
      engine::CallFunc::create([this] { judgeCard(); }),
  }));
}

void LevelLayer22::swapOrder() {
  // Read once up front, because the first reorderChild changes the order the second one depends
  // on.
  const bool firstAtBack = card1->getZOrder() == 0;
  playField->reorderChild(card1, firstAtBack ? 1 : 0);
  playField->reorderChild(card2, firstAtBack ? 0 : 1);
}

// Only answers to matching cards were added, so this is their average, cut to whole milliseconds.
void LevelLayer22::gameOver() { showTally(engine::format("%d", totalReaction / kMatchesToPlay)); }

void LevelLayer22::resetBot() { bot.reset(); }

void LevelLayer22::botStep(float dt) {
  // The cards stay hidden until the first judgeCard, so the visibility test holds the bot back
  // during the opening wait.
  const bool asked = isPlaying && isTouchEnabled() && cardMatches && card1->isVisible();
  if (bot.step(dt, asked)) botTapButton(0);
}

}  // namespace quillop
