/*
 * Flattens the catalogue's ranks into one list of levels and keeps the current level with its two
 * neighbours. Levels and their dictionaries are appended in step, so one index serves both lists;
 * the unlisted pair works the same way. The first use of the shared manager loads the catalogue
 * and also sets the audio volumes.
 */
#include "game/core/LevelManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "game/core/Common.h"
#include "game/core/StringTable.h"

namespace quillop {
namespace {
// The first level's prior level is the one at this position.
constexpr int kPriorOfFirst = 23;
}  // namespace

LevelManager* LevelManager::sharedLevelManager() {
  // The manager is never deleted, so the pointer stays valid until the process ends.
  static LevelManager* manager = new LevelManager(loadFromLanguageFolder(Common::getLocalPath(), "Levels.plist"));
  return manager;
}

LevelManager::LevelManager(const engine::PlistValue& catalogue) {
  for (const auto& rank : catalogue["rank"].asArray()) {
    ranks.push_back(rank);
    for (const auto& dictionary : rank["level"].asArray()) {
      levels.push_back(Level::levelWithDictionary(dictionary));
      levelDictionaries.push_back(dictionary);
    }
  }
  for (const auto& dictionary : catalogue["unlisted"].asArray()) {
    unlistedLevels.push_back(Level::levelWithDictionary(dictionary));
    unlistedDictionaries.push_back(dictionary);
  }
  if (!levels.empty()) {
    currentLevel = levels.front();
    currentLevelDictionary = levelDictionaries.front();
  }
  engine::Audio& audio = engine::Audio::shared();
  audio.setEffectsVolume(effectsVolume);
  audio.setBackgroundMusicVolume(musicVolume);
}

void LevelManager::setCurrentLevel(int index) {
  const int count = static_cast<int>(levels.size());
  if (count == 0) return;
  // With 24 levels, 24 wraps to 0, while -1 or 30 selects the last one, 23.
  if (index == count) index = 0;
  if (index < 0 || index > count) index = count - 1;
  currentIndex = index;
  currentLevel = levels[static_cast<size_t>(index)];
  currentLevelDictionary = levelDictionaries[static_cast<size_t>(index)];
  // Going back from the first level leads to position 23, or to the last level when there are
  // fewer: with 10 levels, to 9.
  const int prior = index == 0 ? std::min(kPriorOfFirst, count - 1) : index - 1;
  priorLevel = levels[static_cast<size_t>(prior)];
  nextLevel = levels[index == count - 1 ? 0 : static_cast<size_t>(index + 1)];
}

}  // namespace quillop

namespace quillop {

bool LevelManager::setCurrentLevelNamed(const std::string& name) {
  const int position = positionOfLevel(name);
  if (position >= 0) {
    setCurrentLevel(position);
    return true;
  }
  for (size_t k = 0; k < unlistedLevels.size(); ++k) {
    if (unlistedLevels[k].name != name) continue;
    // Numbered on past the list: with 24 listed levels the second unlisted one gets 25, which is
    // no valid index into levels.
    currentIndex = static_cast<int>(levels.size() + k);
    currentLevel = unlistedLevels[k];
    currentLevelDictionary = unlistedDictionaries[k];
    // Its neighbours lead back into the list, never to another outside level.
    if (!levels.empty()) {
      priorLevel = levels.back();
      nextLevel = levels.front();
    }
    // Only the unlisted path clears this; choosing a listed level leaves it as it was.
    isArcade = 0;
    return true;
  }
  // An unknown name leaves the selection untouched.
  return false;
}

// Searches the listed levels only, so an unlisted name gives -1 too; of equal names the first
// counts.
int LevelManager::positionOfLevel(const std::string& name) const {
  for (size_t position = 0; position < levels.size(); ++position) {
    if (levels[position].name == name) return static_cast<int>(position);
  }
  return -1;
}

}  // namespace quillop
