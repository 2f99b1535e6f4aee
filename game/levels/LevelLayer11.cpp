#include "game/levels/LevelLayer11.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer11", [](const std::string&) { return LevelLayer11::scene(); });

const char* const typeArray[4] = {"level_11_bing_", "level_11_feng_", "level_11_wan_", "level_11_tiao_"};
constexpr int kWindSuit = 1;
// The side tiles slide in from past the edges, the middle one drops from
// above the stage.
const Vec2 kSideBeginPoint[3] = {{-100, 568}, {}, {740, 568}};
constexpr float kMiddleDropsFrom = 100;
// The table's picture, centred across, at this height over the bottom.
constexpr float kTableHeight = 353;
const Vec2 endPoint[3] = {{106, 568}, {320, 568}, {530, 568}};

constexpr const char* kSheet = "level_11_mahjong.plist";
constexpr const char* kHighlightImage[3] = {"level_11_left_on.png", "level_11_middle_on.png",
                                            "level_11_right_on.png"};
constexpr float kHighlightX[3] = {106, 320, 535};
// The check marks pin to the tiles' top edge; the tiles lie at a fixed
// height, so the marks do too, whatever the screen's shape.
constexpr float kHighlightY = 675;
// Over the tiles, under the rating marks.
constexpr int kHighlightZ = 10;
constexpr float kHighlightSeconds = 1.0f;
// Where the face sits on the blank tile, from its centre.
const Vec2 kFaceOffset(-20, 20);

constexpr float kStartDelay = 2.0f;
constexpr float kDealDelay = 0.1f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kNoMatchWait = 1.2f;
constexpr float kAfterRoundSeconds = 1.0f;
constexpr float kLossDelay = 0.5f;
// 31 units every 0.017 s, which the fixed step makes two frames.
constexpr float kClockInterval = 0.017f;
constexpr int kClockTicks = 119;
constexpr int kUnitsPerTick = 31;
// After three deals in a row without a match the next has one.
constexpr int kDealsBeforeAForcedMatch = 3;
constexpr RatingLimits kRoundRatings{.perfect = 480, .great = 560, .good = 640};
// Spots the pair as the tiles land, then both fingers follow quickly.
constexpr AnswerBot::Skill kBotSkill{.thinkAtLeast = 0.4f, .thinkAtMost = 0.6f, .betweenTaps = 0.1f};

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer11::scene() { return engine::sceneWithLayer<LevelLayer11>(); }

std::vector<int> LevelLayer11::matchingPlaces(const std::vector<int>& values) {
  const int left = values[0], middle = values[1], right = values[2];
  if (left == middle && middle == right) return {0, 1, 2};
  if (left == middle) return {0, 1};
  if (left == right) return {0, 2};
  if (middle == right) return {1, 2};
  return {};
}

Rating LevelLayer11::roundRating(int units) { return ratingFor(units, kRoundRatings); }

LevelLayer11::LevelLayer11() : bot(kBotSkill) {
  tileTexture = engine::TextureCache::shared().addImage("level_11_mahjong_bg.png");
  engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
  playField = addPlayField();
  addSprite(*playField, {.file = "level_11_table.png", .position = {320, visible::bottom() + kTableHeight}});
  for (int place = 0; place < 3; ++place) {
    highlightSprites[static_cast<size_t>(place)] =
        addSprite(*playField, {.file = kHighlightImage[place], .position = {kHighlightX[place], kHighlightY},
                          .z = kHighlightZ, .visible = false});
  }
  ratingMarks.build(*this, {.withBad = true});
}

LevelLayer11::~LevelLayer11() {
  if (tileTexture) engine::TextureCache::shared().removeTexture(tileTexture.get());
  engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet);
}

void LevelLayer11::startGame() {
  LevelLayer::startGame();
  canTap = false;
  roundCount = 0;
  score = 0;
  reactionTime.restart();
  dealsWithoutMatch = 0;
  answers.clear();
  tileValues.clear();
  timeLabel->setVisible(false);
  useMillisecondsBoard({190, 60}, {445, 95});
  while (playField->getChildByTag(kTileTag) != nullptr) playField->removeChildByTag(kTileTag);
  for (engine::Sprite* mark : highlightSprites) {
    mark->stopAllActions();
    mark->setVisible(false);
  }
  schedule("dealAgain", [this](float) { dealAgain(); }, 0, 0, kStartDelay);
  startBot();
}

void LevelLayer11::dealAgain() {
  reactionTime.restart();
  canTap = true;
  showMilliseconds(0);
  schedule("deal", [this](float) { deal(); }, 0, 0, kDealDelay);
}

void LevelLayer11::deal() {
  suitIndex = draw::belowDouble(4);
  engine::Audio::shared().playEffect("level_11_deal.mp3");
  const int lowest = suitIndex == kWindSuit ? 1 : draw::belowDouble(4) + 1;
  answers.clear();
  tileValues.clear();

  for (int place = 0; place < 3; ++place) {
    const bool forceAMatch = place == 2 && dealsWithoutMatch == kDealsBeforeAForcedMatch;
    const int value = forceAMatch ? tileValues[static_cast<size_t>(draw::belowDouble(2))]
                                  : lowest + draw::belowDouble(6);
    tileValues.push_back(value);
    engine::Sprite* tile = makeTile(place, value);
    const int turn = draw::belowDouble(3);
    tile->runAction(engine::Spawn::create({
        engine::MoveTo::create(kFlightSeconds, endPoint[place]),
        engine::RotateBy::create(kFlightSeconds, static_cast<float>(20 * turn - 20)),
    }));
  }

  answers = matchingPlaces(tileValues);
  if (!answers.empty()) {
    dealsWithoutMatch = 0;
    roundCount += 1;
    schedule("actionDone", [this](float) { actionDone(); }, 0, 0, kFlightSeconds);
  } else {
    dealsWithoutMatch += 1;
    schedule("dealAgain", [this](float) { dealAgain(); }, 0, 0, kNoMatchWait);
  }
}

// Added last, so a new deal lies over the tiles of the earlier ones.
engine::Sprite* LevelLayer11::makeTile(int place, int value) {
  const Vec2 from = place == 1 ? Vec2(320, playField->topOfStage() + kMiddleDropsFrom) : kSideBeginPoint[place];
  engine::Sprite* tile =
      addSprite(*playField, engine::Sprite::createWithTexture(tileTexture), {.position = from, .tag = kTileTag});
  const engine::Size size = tile->getContentSize();
  auto face = engine::Sprite::createWithSpriteFrameName(engine::format("%s%d.png", typeArray[suitIndex], value));
  addSprite(*tile, face, {.position = Vec2(size.width / 2, size.height / 2) + kFaceOffset});
  return tile;
}

void LevelLayer11::actionDone() {
  reactionTime.open();
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kClockInterval, kClockTicks - 1);
}

void LevelLayer11::refreshScoreLabel() {
  const bool timeUp = reactionTime.advance(kUnitsPerTick);
  showMilliseconds(reactionTime.ms());
  if (!timeUp) return;
  stopClock();
  canTap = false;
  instantOutType = InstantOutTimeout;
  instantOutAnimate();
}

void LevelLayer11::refreshTimeLabel() {}

// A round solved while its tiles still fly must not start its clock later.
void LevelLayer11::stopClock() {
  unschedule("refreshScoreLabel");
  unschedule("actionDone");
  reactionTime.close();
}

void LevelLayer11::bottomButtonClicked(engine::Sprite* sender) {
  if (!canTap) return;
  const int place = sender->getTag();
  const auto found = std::find(answers.begin(), answers.end(), place);
  if (found == answers.end()) {
    tappedWrong();
    return;
  }
  if (found == answers.begin()) engine::Audio::shared().playEffect("level_11_clickAns.mp3");
  answers.erase(found);
  highlightSprites[static_cast<size_t>(place)]->runAction(engine::Sequence::create(
      {engine::Show::create(), engine::DelayTime::create(kHighlightSeconds), engine::Hide::create()}));
  if (answers.empty()) solved();
}

void LevelLayer11::solved() {
  score += reactionTime.ms();
  ratingMarks.flash(roundRating(reactionTime.ms()));
  canTap = false;
  stopClock();
  if (roundCount == kRounds) {
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kAfterRoundSeconds);
  } else {
    schedule("dealAgain", [this](float) { dealAgain(); }, 0, 0, kAfterRoundSeconds);
  }
}

// A wrong tile, a tile already tapped, or any tap on a deal without a match.
void LevelLayer11::tappedWrong() {
  disableTouch();
  canTap = false;
  stopClock();
  unschedule("dealAgain");
  ratingMarks.flashWord(Rating::Bad);
  schedule("instantOut", [this](float) { instantOutAnimate(); }, 0, 0, kLossDelay);
}

void LevelLayer11::gameOver() { showTally(engine::format("%3d", score / kRounds)); }

void LevelLayer11::resetBot() { bot.reset(); }

// It taps only tiles that match, the first one still listed first; a slip
// goes to a tile that does not.
void LevelLayer11::botStep(float dt) {
  if (!isPlaying || !bot.step(dt, canTap && !answers.empty())) return;
  int place = answers.front();
  if (bot.slips()) {
    for (int other = 0; other < 3; ++other) {
      if (std::find(answers.begin(), answers.end(), other) == answers.end()) place = other;
    }
  }
  botTapButton(static_cast<size_t>(place));
}

}  // namespace quillop
