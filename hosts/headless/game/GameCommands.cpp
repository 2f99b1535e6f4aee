/*
 * Connects script commands to the game's settings, level manager and scenes. The launch hook
 * checks the assets and starts the game's renderer; commands that need a scene start the session
 * first if it has not started. They then replace the scene and apply the change at once, so the
 * next command already finds it running. "play" goes further, stepping and tapping through the
 * cards until the mini-game runs. Checks compare values as text and throw when they differ.
 */
#include "hosts/headless/game/GameCommands.h"

#include <climits>

#include "engine/base/DeviceLanguage.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/app/AppDelegate.h"
#include "game/app/AssetCheck.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/ReadyLayer2.h"
#include "hosts/headless/game/PartyCommands.h"
#include "hosts/headless/game/RunningLayer.h"
#include "hosts/headless/runner/CommandTable.h"
#include "hosts/headless/runner/ScriptErrors.h"
#include "hosts/headless/runner/ScriptRunner.h"
#include "hosts/headless/runner/ScriptSession.h"

namespace headless {
namespace {

using quillop::Common;
using quillop::LevelManager;

// Any other word, "en" included, gives English.
int languageCode(const std::string& language) {
  if (language == "zh") return engine::kLanguageChinese;
  if (language == "ko") return engine::kLanguageKorean;
  if (language == "ja") return engine::kLanguageJapanese;
  return engine::kLanguageEnglish;
}

// The order matters: missing assets stop the launch before the game is touched, and the device
// language is set before the game starts up. The frame size comes from the director, so a screen
// shape must be set before this runs.
void launchGame(ScriptSession& session) {
  const std::string problem = quillop::missingAssetsMessage(engine::FileUtils::shared().getAssetRoot());
  if (!problem.empty()) throw ScriptError(problem);
  engine::setDeviceLanguage(languageCode(session.language()));
  quillop::nativeRendererInit(static_cast<int>(engine::Director::shared().getFrameSize().width),
                              static_cast<int>(engine::Director::shared().getFrameSize().height));
}

// Numbers are turned into text by the callers, so one comparison serves them all: a stored 3
// against an expected 5 fails with got "3".
void expectEqual(const std::string& actual, const std::string& expected) {
  if (actual != expected) throw ExpectFailed("got \"" + actual + "\"");
}

void open(ScriptSession& session, const CommandArgs& args) {
  const std::string argument = args.size() > 1 ? args.text(1) : "";
  // The scene is made before the session starts, so an unknown name fails without launching the
  // game. A missing second argument is passed on as an empty string.
  engine::RefPtr<engine::Scene> scene = quillop::makeScene(args.text(0), argument);
  if (!scene) throw ScriptError("open: no screen or mini-game is called \"" + args.text(0) + "\"");
  if (!session.hasStarted()) session.start();
  engine::Director::shared().replaceScene(scene);
  // Makes the scene the running one now rather than at a later step.
  engine::Director::shared().applyPendingScene();
}

void level(ScriptSession& session, const CommandArgs& args) {
  LevelManager* levels = LevelManager::sharedLevelManager();
  // Chooses the level before the title card is made, and fails on an unknown name before anything
  // is started or replaced.
  if (!levels->setCurrentLevelNamed(args.text(0))) {
    throw ScriptError(args.command() + ": no level is called \"" + args.text(0) + "\"");
  }
  if (!session.hasStarted()) session.start();
  engine::Director::shared().replaceScene(quillop::ReadyLayer1::scene(true));
  engine::Director::shared().applyPendingScene();
}

void play(ScriptSession& session, const CommandArgs& args) {
  level(session, args);
  // The title card leads to the instruction card by itself, so stepping is all that is needed
  // here.
  stepUntil(session, "the instruction card did not show", [] { return runningLayer<quillop::ReadyLayer2>() != nullptr; });
  quillop::ReadyLayer2* card = runningLayer<quillop::ReadyLayer2>();
  // The card already holds the mini-game's scene. It is remembered before the tap, and its address
  // is then compared with the running scene to tell when the game has begun; the pointer is never
  // followed.
  engine::Scene* game = card->preparedScene();
  if (game == nullptr) throw ScriptError(args.command() + ": level \"" + args.text(0) + "\" has no mini-game yet");
  tapItem(session, *card->playButton());
  stepUntil(session, "the play button did not start the mini-game",
            [game] { return engine::Director::shared().getRunningScene() == game; });
}

void bot(ScriptSession&, const CommandArgs& args) {
  // The search casts to the base class, so it finds any mini-game whose layer derives from it and
  // is a direct child of the running scene.
  quillop::LevelLayer* game = runningLayer<quillop::LevelLayer>();
  if (game == nullptr) throw ScriptError(args.command() + ": no mini-game is running");
  game->setBotEnabled(args.text(0) == "on");
}

void printKeys(ScriptSession& session, const CommandArgs&) {
  std::string out;
  for (const auto& [key, value] : engine::SettingsStore::shared().entries()) {
    // This entry is printed as it is stored; the keys and values of the others go through
    // parseData first.
    if (key == "soundSwitch") {
      out += key + " = " + value + " (integer)\n";
    } else {
      out += quillop::parseData(key) + " = \"" + quillop::parseData(value) + "\"\n";
    }
  }
  // Drops the last line break. The guard is needed because pop_back on an empty string is
  // undefined.
  if (!out.empty()) out.pop_back();
  session.say(out);
}

}  // namespace

void addGameCommands(ScriptRunner& runner) {
  // Sets the hook before any command can start the session.
  runner.hooks().launch = launchGame;
  CommandTable& table = runner.commands();
  table.add("launch", When::BeforeStart, [](ScriptSession& session, const CommandArgs&) { session.start(); });
  table.add("set KEY VALUE", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    Common::saveDataByKeyValue(args.text(0), args.text(1));
  });
  // Covers exactly an int, so the casts in the handlers below cannot change a value.
  const ArgumentRule anInt = wholeNumber(INT_MIN, INT_MAX);
  // Goes straight to the settings store, where "set" goes through Common. The empty first rule
  // only holds the place of KEY, so that the number's rule falls on the second argument.
  table.add("setint KEY N", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    engine::SettingsStore::shared().setInteger(args.text(0), static_cast<int>(args.integer(1)));
  }, {{}, anInt});
  table.add("arcade 0|1", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    LevelManager::sharedLevelManager()->isArcade = static_cast<int>(args.integer(0));
  });
  table.add("current N", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    LevelManager::sharedLevelManager()->setCurrentLevel(static_cast<int>(args.integer(0)));
  }, {anInt});
  table.add("expect key KEY VALUE", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    expectEqual(Common::getDataByKey(args.text(0)), args.text(1));
  });
  table.add("expect int KEY N", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    expectEqual(std::to_string(engine::SettingsStore::shared().getInteger(args.text(0))),
                std::to_string(args.integer(1)));
  }, {{}, anInt});
  table.add("expect current N", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    expectEqual(std::to_string(LevelManager::sharedLevelManager()->getCurrentLeve()), std::to_string(args.integer(0)));
  }, {anInt});
  table.add("expect arcade 0|1", When::Anytime, [](ScriptSession&, const CommandArgs& args) {
    expectEqual(std::to_string(LevelManager::sharedLevelManager()->isArcade), args.text(0));
  });
  table.add("print keys", When::Anytime, printKeys);
  // These three may come first in a script, since they start the session themselves.
  table.add("open CLASS [ARG]", When::Anytime, open);
  table.add("level NAME", When::Anytime, level);
  table.add("play NAME", When::Anytime, play);
  table.add("bot on|off", When::OnStage, bot);
  addPartyCommands(table);
}

}  // namespace headless
