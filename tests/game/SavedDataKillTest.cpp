// Killed in the middle of saving: a child process plays, over and over, the
// first-launch grant, a tally's result and the store's key purchase (with a
// reset and a coin top-up between rounds) while the parent kills it at
// random moments for a few seconds. After every kill the store on disk must
// hold exactly the state after the last acknowledged step or after the one
// that was under way: never a mix of the two (a grant half done, a key
// bought without paying), and never less than what was acknowledged.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/core/Base64.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/screens/CalcScoreLayer.h"
#include "game/screens/IAPLayer.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/prompts/PromptScene.h"
#include "tests/game/FreshGameTest.h"

namespace quillop {
namespace {

// The keys the steps write, and the round they belong to.
constexpr const char* kRound = "kill_test_round";
const char* const kWatched[] = {keys::kFirstLaunch, keys::kCoinCount, keys::kKeyCount, "level_1_score",
                                "level_1_rank",     "level_3_state",  kRound};
using State = std::map<std::string, std::string>;

constexpr int kSteps = 5;

// What the store holds after step `step` of round `round`.
State stateAfter(int round, int step) {
  State s = {{keys::kFirstLaunch, ""}, {keys::kCoinCount, "0"}, {keys::kKeyCount, "0"}, {"level_1_score", ""},
             {"level_1_rank", ""},     {"level_3_state", ""},   {kRound, std::to_string(round)}};
  if (step >= 1) s = {{keys::kFirstLaunch, "1"}, {keys::kCoinCount, "10"}, {keys::kKeyCount, "1"},
                      {"level_1_score", ""}, {"level_1_rank", ""}, {"level_3_state", ""}, {kRound, s[kRound]}};
  if (step >= 2) s["level_1_score"] = "65", s["level_1_rank"] = "0", s["level_3_state"] = "1", s[keys::kCoinCount] = "12";
  if (step >= 3) s[keys::kCoinCount] = "40";
  if (step >= 4) s[keys::kCoinCount] = "10", s[keys::kKeyCount] = "2";
  return s;
}

void enter(engine::RefPtr<engine::Scene> scene) {
  engine::Director::shared().replaceScene(std::move(scene));
  engine::Director::shared().applyPendingScene();
}

// One step of the game's saving, as the screens do it.
void runStep(int round, int step) {
  switch (step) {
    case 0: {
      Common::SaveBatch reset;
      for (const char* key : kWatched) Common::saveDataByKeyValue(key, stateAfter(round, 0)[key]);
      break;
    }
    case 1: enter(IntroLayer::scene()); break;
    case 2: enter(CalcScoreLayer::scene("65")); break;
    case 3: saveIntByKey(keys::kCoinCount, 40); break;
    case 4: {
      auto store = IAPLayer::scene(0, false);
      enter(store);
      dynamic_cast<IAPLayer*>(screenLayer(*store))->alertViewClickedButtonAtIndex(nullptr, 1);
      break;
    }
  }
}

class SavedDataKill : public FreshGameTest {
 protected:
  std::string ackPath() const { return (folder / "acknowledged").string(); }

  // Plays rounds from `firstRound` until killed, noting each saved step.
  [[noreturn]] void playUntilKilled(int firstRound) {
    engine::setLogSink([](const std::string&) {});
    LevelManager::sharedLevelManager()->setCurrentLevel(0);
    LevelManager::sharedLevelManager()->isArcade = 0;
    const int ack = ::open(ackPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC, 0600);
    for (int round = firstRound;; ++round) {
      for (int step = 0; step < kSteps; ++step) {
        runStep(round, step);
        if (engine::SettingsStore::shared().problem() != engine::SettingsStore::Problem::None) _exit(3);
        const std::string line = std::to_string(round) + " " + std::to_string(step) + "\n";
        if (::write(ack, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
      }
    }
  }

  // The last step the child saw saved, if any.
  bool lastAcknowledged(int& round, int& step) const {
    std::ifstream in(ackPath());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind('\n');
    if (end == std::string::npos) return false;
    const size_t start = text.rfind('\n', end - 1);
    std::istringstream line(text.substr(start == std::string::npos ? 0 : start + 1, end));
    return static_cast<bool>(line >> round >> step);
  }

  State onDisk() const {
    engine::SettingsStore store((folder / "settings.sqlite").string());
    State s;
    for (const char* key : kWatched) s[key] = parseData(store.getString(saveData(key)));
    return s;
  }
};

std::string describe(const State& s) {
  std::string out;
  for (const auto& [key, value] : s) out += key + "=\"" + value + "\" ";
  return out;
}

TEST_F(SavedDataKill, EveryKillLeavesTheLastSavedStepOrTheNextWholeAndNothingLess) {
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(1, 40);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);

  State before = onDisk();
  int kills = 0;
  int acknowledged = 0;
  for (int child = 0; std::chrono::steady_clock::now() < deadline; ++child) {
    const int firstRound = child * 10000;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) playUntilKilled(firstRound);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
    ++kills;

    int round = 0;
    int step = 0;
    State last = before;
    State next = stateAfter(firstRound, 0);
    if (lastAcknowledged(round, step)) {
      ++acknowledged;
      last = stateAfter(round, step);
      next = step + 1 < kSteps ? stateAfter(round, step + 1) : stateAfter(round + 1, 0);
    }
    const State found = onDisk();
    ASSERT_TRUE(found == last || found == next)
        << "seed " << seed << ", kill " << kills << "\nfound " << describe(found) << "\nsaved " << describe(last)
        << "\nnext  " << describe(next);
    before = found;
  }
  RecordProperty("kills", kills);
  std::printf("%d kills, %d after at least one saved step (seed %u)\n", kills, acknowledged, seed);
  EXPECT_GT(acknowledged, 0);
}

}  // namespace
}  // namespace quillop
