// The pause overlay: continue, home, the paid restart with and without a
// coin, the sound switch and the arcade variant.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/DeviceLanguage.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/core/AlertView.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/PauseLayer.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {
namespace {

using engine::Vec2;

// The points belong to a 640 x 1136 screen, with continue at its centre. Each caption lies 90
// below its button and is a menu item of its own, so it can be tapped too.
constexpr Vec2 kContinue{320, 568};
constexpr Vec2 kHome{160, 368};
constexpr Vec2 kRestart{320, 368};
constexpr Vec2 kRestartCaption{320, 278};
constexpr Vec2 kSound{480, 368};
constexpr Vec2 kHomeCaption{160, 278};
constexpr Vec2 kSoundCaption{480, 278};

class PauseLayerTest : public FrameworkTest {
 protected:
  // A round in play, then paused from its button.
  void pauseARound() {
    // The wait of 2.5 s passes both the opening, during which the pause button does nothing, and
    // the 2 s before the probe's tick begins, so there is a moving count to freeze.
    game = startProbe();
    driver.wait(2.5f);
    driver.tap({590, 1136 - 138});
    ASSERT_NE(overlay(), nullptr);
  }
  // The overlay is looked up afresh on each call and is null once it has closed, so a test can ask
  // again after a tap without keeping a stale pointer.
  PauseLayer* overlay() const {
    auto overlays = childrenOf<PauseLayer>(game);
    return overlays.empty() ? nullptr : overlays.front();
  }
  // The overlay's menu item at a position (the sound buttons share one).
  engine::MenuItem* itemAt(Vec2 at, bool visibleOnly = false) const {
    // The overlay must be open here, since its children are read without a null check. Positions
    // are compared exactly, and the first match in child order is returned.
    for (engine::Menu* menu : childrenOf<engine::Menu>(overlay())) {
      for (engine::MenuItem* item : childrenOf<engine::MenuItem>(menu)) {
        if (item->getPosition() == at && (!visibleOnly || item->isVisible())) return item;
      }
    }
    return nullptr;
  }
  // The running scene owns the layer. The pointer holds until another scene takes over, as it does
  // after home.
  ProbeLevel* game = nullptr;
};

TEST_F(PauseLayerTest, WhileOpenTheRoundIsFrozenAndLocked) {
  pauseARound();
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  EXPECT_TRUE(sound->isMusicPaused());
  const int ticks = game->ticks;
  driver.wait(1);
  EXPECT_EQ(game->ticks, ticks);
}

TEST_F(PauseLayerTest, ContinueResumesTheRoundAndCloses) {
  pauseARound();
  // A growing count later shows that the old round goes on, and starts staying at 1 shows that it
  // was not begun anew.
  const int ticks = game->ticks;
  driver.tap(kContinue);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_TRUE(game->pauseButton()->isEnabled());
  EXPECT_TRUE(game->restartButton()->isEnabled());
  EXPECT_FALSE(sound->isMusicPaused());
  EXPECT_EQ(game->starts, 1);
  driver.wait(0.5f);
  EXPECT_GT(game->ticks, ticks);
}

TEST_F(PauseLayerTest, HomeAbandonsTheRound) {
  pauseARound();
  driver.tap(kHome);
  // Leaving replaces the scene, so the test asks the director what is running and does not touch
  // the game pointer again.
  EXPECT_EQ(runningLayerClass(), "IntroLayer");
}

struct NoCoinCase {
  const char* coins;
};

// A balance of "0" and an empty one must behave alike: an alert opens on the overlay, the stored
// text stays as it was, and the round beneath remains paused and in play.
class RestartWithoutCoins : public PauseLayerTest, public ::testing::WithParamInterface<NoCoinCase> {};

TEST_P(RestartWithoutCoins, OnlyShowsTheShortage) {
  Common::saveDataByKeyValue(keys::kCoinCount, GetParam().coins);
  pauseARound();
  driver.tap(kRestart);
  EXPECT_EQ(childrenOf<AlertView>(overlay()).size(), 1u);
  EXPECT_EQ(Common::getDataByKey(keys::kCoinCount), GetParam().coins);
  EXPECT_EQ(game->starts, 1);
  EXPECT_EQ(game->getChildByTag(LevelLayer::kCoinMarkTag), nullptr);
  EXPECT_TRUE(game->isPaused());
  EXPECT_TRUE(game->playing());
}

INSTANTIATE_TEST_SUITE_P(Balances, RestartWithoutCoins, ::testing::Values(NoCoinCase{"0"}, NoCoinCase{""}));

TEST_F(PauseLayerTest, RestartForACoinReplaysTheOpeningAndRunsTheNewRound) {
  Common::saveDataByKeyValue(keys::kCoinCount, "1");
  pauseARound();
  // The sound record is cleared because the first opening already played readyGo.mp3, and this
  // test has to see it played a second time.
  sound->clearStarted();
  // This taps the caption and not the button, so it also shows that the words work as a restart
  // button.
  driver.tap(kRestartCaption);
  EXPECT_EQ(Common::getDataByKey(keys::kCoinCount), "0");
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_NE(game->getChildByTag(LevelLayer::kCoinMarkTag), nullptr);
  EXPECT_EQ(game->starts, 2);
  EXPECT_TRUE(sound->wasStarted("readyGo.mp3"));
  EXPECT_FALSE(game->playing());
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_TRUE(game->pauseButton()->isEnabled());
  const int ticks = game->ticks;
  // The new opening must take its full 115 steps again. This also shows that the tree was resumed,
  // since a layer left paused would not reach play at all.
  driver.step(kStepsBeforePlay);
  EXPECT_FALSE(game->playing());
  driver.step();
  EXPECT_TRUE(game->playing());
  // By now about 2.4 s have passed since the restart, more than the 2 s the new round's tick
  // waits, so the count must have grown.
  driver.wait(0.5f);
  EXPECT_GT(game->ticks, ticks);
}

// The switch before and after one tap, with the two volumes expected afterwards. Switched on,
// effects play at 1.0 but music at 0.3.
struct SoundCase {
  int before;
  int after;
  float effects;
  float music;
};

class SoundSwitch : public PauseLayerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundSwitch, TogglesAndPersistsAtOnce) {
  Common::setSoundSwitch(GetParam().before);
  pauseARound();
  ASSERT_NE(itemAt(kSound, true), nullptr);
  // Two items share this position and one of them is visible. The one for sound on comes first in
  // child order, so the first match is the visible one exactly when the switch is 1.
  EXPECT_EQ(itemAt(kSound, true) == itemAt(kSound), GetParam().before == 1);
  driver.tap(kSound);
  // The value is read from the settings store directly, while the overlay is still open, so the
  // tap itself must have stored it.
  EXPECT_EQ(engine::SettingsStore::shared().getInteger(keys::kSoundSwitch), GetParam().after);
  EXPECT_FLOAT_EQ(sound->getEffectsVolume(), GetParam().effects);
  EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), GetParam().music);
  EXPECT_EQ(itemAt(kSound, true) == itemAt(kSound), GetParam().after == 1);

  // A later overlay shows the stored switch.
  driver.tap(kContinue);
  driver.tap({590, 1136 - 138});
  EXPECT_EQ(itemAt(kSound, true) == itemAt(kSound), GetParam().after == 1);
}

INSTANTIATE_TEST_SUITE_P(Switch, SoundSwitch,
                         ::testing::Values(SoundCase{1, 0, 0.0f, 0.0f}, SoundCase{0, 1, 1.0f, 0.3f}));

TEST_F(PauseLayerTest, AnArcadeRunOffersNoPaidRestart) {
  LevelManager::sharedLevelManager()->isArcade = 1;
  // Five coins would pay for a restart, so it is the arcade mode and not an empty purse that takes
  // the offer away.
  Common::saveDataByKeyValue(keys::kCoinCount, "5");
  pauseARound();
  EXPECT_EQ(itemAt(kRestart, true), nullptr);
  EXPECT_EQ(itemAt(kRestartCaption, true), nullptr);
  EXPECT_NE(itemAt(kContinue, true), nullptr);
  EXPECT_NE(itemAt(kHome, true), nullptr);
  EXPECT_NE(itemAt(kSound, true), nullptr);
  // A tap where the button would be must do nothing either: no coin is taken and no round begins.
  driver.tap(kRestart);
  EXPECT_EQ(Common::getDataByKey(keys::kCoinCount), "5");
  EXPECT_EQ(game->starts, 1);
}

// The captions are words, so each language folder draws its own.
TEST_F(PauseLayerTest, TheCaptionsAreEachLanguagesOwnPicturesAndThePathsComeBack) {
  const int deviceLanguage = engine::getDeviceLanguage();
  // A made-up folder stands in the search paths as a marker. Building the overlay may change the
  // paths to find a language's pictures, but this list must be back afterwards.
  engine::FileUtils::shared().setSearchPaths({"somewhere/"});
  std::set<const engine::Texture*> homes;
  std::set<const engine::Texture*> sounds;
  for (int language : {engine::kLanguageEnglish, engine::kLanguageChinese, engine::kLanguageKorean,
                       engine::kLanguageJapanese}) {
    engine::setDeviceLanguage(language);
    pauseARound();
    // Each caption's texture goes into the set of its kind. Four languages must leave four
    // different textures in each set, so two languages sharing a picture would make the count fall
    // short.
    for (auto [at, seen] : {std::pair{kHomeCaption, &homes}, std::pair{kSoundCaption, &sounds}}) {
      ASSERT_NE(itemAt(at), nullptr);
      auto* picture = dynamic_cast<engine::Sprite*>(dynamic_cast<engine::MenuItemSprite*>(itemAt(at))->getNormalImage());
      ASSERT_NE(picture, nullptr);
      ASSERT_NE(picture->getTexture(), nullptr) << language;
      seen->insert(picture->getTexture());
    }
    EXPECT_EQ(engine::FileUtils::shared().getSearchPaths(), std::vector<std::string>{"somewhere/"});
  }
  // The device language is shared by the whole process, so it is put back for the tests that run
  // later.
  engine::setDeviceLanguage(deviceLanguage);
  EXPECT_EQ(homes.size(), 4u);
  EXPECT_EQ(sounds.size(), 4u);
}

}  // namespace
}  // namespace quillop::testing
