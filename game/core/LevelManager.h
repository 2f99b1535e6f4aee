// The level catalogue in play order and the play state that crosses screens:
// the current level with its neighbours (wrapping at both ends) and the
// arcade flag. Loaded once, from the device language's "Levels.plist".
#pragma once

#include <string>
#include <vector>

#include "engine/io/PlistValue.h"
#include "game/core/Level.h"

namespace quillop {

class LevelManager {
 public:
  static LevelManager* sharedLevelManager();
  // A catalogue from an already read "Levels.plist" root.
  explicit LevelManager(const engine::PlistValue& catalogue);

  void setCurrentLevel(int index);
  // The catalogue position of the level named `name` ("1" .. "26"), or -1.
  int positionOfLevel(const std::string& name) const;
  int getCurrentLeve() const { return currentIndex; }
  size_t levelCount() const { return levels.size(); }

  int currentIndex = 0;
  std::vector<engine::PlistValue> levelDictionaries;
  Level currentLevel;
  Level nextLevel;
  Level priorLevel;
  std::vector<engine::PlistValue> ranks;
  std::vector<Level> levels;
  float musicVolume = 0.5f;
  float effectsVolume = 1.0f;
  engine::PlistValue currentLevelDictionary;
  // 1 while an arcade run is in progress.
  int isArcade = 0;
};

}  // namespace quillop
