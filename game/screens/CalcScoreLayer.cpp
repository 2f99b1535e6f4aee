/*
 * Grades a finished round, saves the result and plays the tally before moving on to the next
 * scene. Grading and saving happen at once on entering; after 1.5 s calcAnimate starts the show
 * from the stored rank and isNewRecord, so the save does not depend on the show running to its
 * end. The length of the show follows from k = 7 - rank, which is 7 for the best rank 0 and 1 for
 * rank 6. The rank must stay within 0 to 6, because sheet frames and repeat counts use 6 - rank.
 */
#include "game/screens/CalcScoreLayer.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/ArcadeMenuLayer.h"
#include "game/screens/FailLayer.h"
#include "game/screens/Grading.h"
#include "game/screens/ResultSaving.h"
#include "game/screens/WinLayer.h"

namespace quillop {
namespace {
const SceneRegistration registration("CalcScoreLayer",
                                     [](const std::string& argument) { return CalcScoreLayer::scene(argument); });

constexpr const char* kCalcBackground = "bg_calc.png";

// How far one counting tick moves the shown score towards v.
int countingStep(int v) {
  // The tick interval shrinks as the score grows, so larger scores also move by larger steps; a
  // limit itself belongs to the lower step, 100 giving 1 and 101 giving 3.
  if (v > 3000) return 59;
  if (v > 2000) return 39;
  if (v > 1000) return 29;
  if (v > 500) return 24;
  if (v > 300) return 19;
  if (v > 200) return 9;
  if (v > 100) return 3;
  return 1;
}

// The grade and bar sheets hold one frame per rank, frame i showing rank 6 - i.
engine::RefPtr<engine::Action> gradeFrames(const std::string& sheet, int rank) {
  return KVAnimationTool::createAnimFormCcz(sheet, ImageTypePng, 0.5f, false, 0, 6 - rank);
}

// Levels timed in fractions of a second show their score as it is.
bool showsDecimals() { return LevelManager::sharedLevelManager()->currentLevel.name == "17"; }
std::string twoDecimals(const std::string& score) { return engine::format("%.2f", engine::parseLeadingDouble(score)); }

}  // namespace

engine::RefPtr<engine::Scene> CalcScoreLayer::scene(const std::string& score) {
  return engine::sceneWithLayer<CalcScoreLayer>(score);
}

CalcScoreLayer::CalcScoreLayer(const std::string& score) : scoreString(score) {
  background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);

  // Loaded here so that calcAnimate has the texture at hand when it swaps the background; the
  // destructor takes it out of the cache again.
  calcTexture = engine::TextureCache::shared().addImage(kCalcBackground);

  calculatingLabel = engine::LabelTTF::create(Common::getLocalString("calculating"), "Arial", 50);
  calculatingLabel->setPosition(320, 468);
  addChild(calculatingLabel);

  loadingSpinner = engine::Sprite::create("loading.png");
  loadingSpinner->setPosition(320, 568);
  addChild(loadingSpinner);
  loadingSpinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.1f, 10)));
}

CalcScoreLayer::~CalcScoreLayer() {
  engine::TextureCache::shared().removeTextureForKey(kCalcBackground);
}

void CalcScoreLayer::onEnter() {
  engine::Layer::onEnter();
  grade();
  scheduleOnce(&CalcScoreLayer::calcAnimate, 1.5f);
}

void CalcScoreLayer::grade() {
  LevelManager& manager = *LevelManager::sharedLevelManager();
  rank = rankForScore(engine::parseLeadingDouble(scoreString), manager.currentLevel.scores);
  // The whole result is one write, so a kill leaves all of it or none.
  Common::SaveBatch result;
  // A level outside the list opens nothing and counts in no run.
  if (manager.isCurrentUnlisted()) {
    isNewRecord = saveBestResult(manager.currentLevel, scoreString, rank);
  } else {
    isNewRecord = manager.isArcade ? saveArcadeResult(manager.currentLevel, scoreString, rank)
                                   : saveStageResult(manager, scoreString, rank);
  }
  // Has to run while `result` is alive, so that the coins fall into the same write as the result.
  payTopRankCoins(rank);
}

void CalcScoreLayer::calcAnimate(float) {
  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  // A better rank plays a longer tally.
  const int k = 7 - rank;

  loadingSpinner->setVisible(false);
  calculatingLabel->setVisible(false);
  background->setTexture(calcTexture);

  auto gradeLetter = engine::Sprite::create();
  gradeLetter->setPosition(320, 368);
  addChild(gradeLetter);
  gradeLetter->runAction(gradeFrames("rank", rank));

  rankBar = engine::Sprite::create();
  rankBar->setPosition(300, 668);
  rankBar->setRotation(15);
  addChild(rankBar);

  schedule(&CalcScoreLayer::playSound, 0.4f, static_cast<unsigned>(6 - rank));

  rankMarker = engine::Sprite::create("move2.png");
  rankMarker->setPosition(720, 126);
  rankBar->addChild(rankMarker);
  // 85 * rank - 595 is -85 * k: rank 0 travels 595 to the left in 2.8 s, rank 6 just 85 in 0.4 s,
  // in step with the 0.4 s between grade sounds.
  rankMarker->runAction(engine::MoveBy::create(0.4f * k, {85.0f * rank - 595, 0}));

  rankBar->runAction(gradeFrames("rank_bar", rank));
  gradeSoundIndex = 0;

  // Both texts slide left and stop together after 0.5 * k s: the unit's left edge at 550 - 120 =
  // 430, the number's right edge at 640 - 200 = 440.
  addSlidingText(level.scoreUnit, {550, 783}, 0.3f, {0, 0.5f}, -120, 0.5f * k);
  // Two decimals from the first frame, not only from the first tick on.
  tallyLabel = addSlidingText(showsDecimals() ? twoDecimals(scoreString) : scoreString, {640, 818}, 0.7f, {1, 0.5f},
                              -200, 0.5f * k);

  // A score that reads as 0 still counts once.
  const int count = std::max(engine::parseLeadingInt(scoreString), 1);
  tallyValue = 0;
  // The ticks are spread over 0.35 * k s, 2.45 s for rank 0, which is less than the 3.5 s the
  // number slides.
  schedule(&CalcScoreLayer::scoreLabelAnimate, 0.35f * k / count, static_cast<unsigned>(count));

  // Ranks 3 to 6 get no banner, even for a record.
  if (rank <= 2 && isNewRecord) scheduleOnce(&CalcScoreLayer::newRecord, 0.75f * k);
  if (rank == 0) showCoinAward();

  // The scene changes at k + 1 s, later than the record banner at 0.75 * k s; for rank 0 that is 8
  // s, which also leaves time for the coins at about 4 s.
  if (isFailedRank(rank, level.scores.size())) {
    scheduleOnce(&CalcScoreLayer::showFailLayer, k + 1.0f);
  } else {
    scheduleOnce(&CalcScoreLayer::hiSoure, 0.5f * k);
    scheduleOnce(&CalcScoreLayer::showWinLayer, k + 1.0f);
  }
}

engine::RefPtr<engine::LabelBMFont> CalcScoreLayer::addSlidingText(const std::string& text, engine::Vec2 at,
                                                                   float scale, engine::Vec2 anchor, float slide,
                                                                   float duration) {
  auto label = engine::LabelBMFont::create(text, "abadi.fnt");
  // Without a label there is nothing to place; tallyLabel may thus be null, and scoreLabelAnimate
  // checks for that.
  if (!label) return label;
  label->setPosition(at);
  label->setRotation(15);
  label->setScale(scale);
  label->setAnchorPoint(anchor);
  addChild(label);
  label->runAction(engine::MoveBy::create(duration, {slide, 0}));
  return label;
}

void CalcScoreLayer::showCoinAward() {
  const float oy = visible::bottom();

  auto coin = engine::Sprite::create();
  coin->setPosition(528, oy + 300);
  addChild(coin);
  // Rank 0 is the one case that gets here, so k is 7 and the delay is 3.85 s, after the texts have
  // stopped at 3.5 s.
  coin->runAction(engine::Sequence::create({engine::DelayTime::create(0.55f * 7),
                                            engine::CallFunc::create([this] { playCoinSound(); }),
                                            KVAnimationTool::createAnimFormCcz("record_coin", 0.06f)}));

  auto addCoin = engine::Sprite::create("add_coin.png");
  addCoin->setPosition(520, oy + 200);
  addCoin->setScale(4);
  addCoin->setVisible(false);
  addChild(addCoin);
  addCoin->runAction(engine::Sequence::create(
      {engine::DelayTime::create(4.2f), engine::Show::create(), engine::ScaleTo::create(0.3f, 1)}));
}

void CalcScoreLayer::scoreLabelAnimate(float) {
  const int v = engine::parseLeadingInt(scoreString);
  // For 700 the step is 24: the 30th tick reaches the score, and min holds it there for ticks that
  // follow.
  tallyValue = std::min(tallyValue + countingStep(v), v);
  if (!tallyLabel) return;
  // With decimals the number does not count up; the same text is set at each tick.
  tallyLabel->setString(showsDecimals() ? twoDecimals(scoreString) : engine::format("%d", tallyValue));
}

void CalcScoreLayer::playSound(float) {
  engine::Audio::shared().playEffect(engine::format("scoreGrade%d.mp3", gradeSoundIndex));
  ++gradeSoundIndex;
}

void CalcScoreLayer::hiSoure(float) {
  engine::Audio::shared().playEffect("hiScore02.mp3");
  if (rank == 0) engine::Audio::shared().playEffect("getGradeS.mp3");
}

void CalcScoreLayer::newRecord(float) {
  background->setTexture(engine::TextureCache::shared().addImage("bg_new.png"));
  auto banner = engine::Sprite::create("new_record.png");
  banner->setPosition(300, 683);
  banner->setScale(1.5f);
  banner->setRotation(15);
  addChild(banner);
  banner->runAction(engine::ScaleTo::create(0.3f, 1.1f));
  engine::Audio::shared().playEffect("hiScore01.mp3");
}

void CalcScoreLayer::playCoinSound() { engine::Audio::shared().playEffect("chainDrop.mp3"); }

void CalcScoreLayer::showWinLayer(float) {
  const LevelManager& manager = *LevelManager::sharedLevelManager();
  // A level outside the list belongs to no run, so it goes to WinLayer even in arcade mode.
  const bool backToTheRun = manager.isArcade && !manager.isCurrentUnlisted();
  engine::Director::shared().replaceScene(backToTheRun ? ArcadeMenuLayer::scene() : WinLayer::scene(isNewRecord));
}

void CalcScoreLayer::showFailLayer(float) {
  // A failed level goes to FailLayer in an arcade run as well, with the score text unchanged.
  engine::Director::shared().replaceScene(FailLayer::scene(scoreString));
}

}  // namespace quillop
