// The level catalogue in play order and the play state that crosses screens:
// the current level with its neighbours (wrapping at both ends) and the
// arcade flag. Loaded once, from the device language's "Levels.plist".
// Levels outside the list sit at the positions after it: only their name
// reaches them, so the list and the arcade draw never do.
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
  // Makes the level named `name` current, in the list or outside it; an
  // outside level is always stage play. False when no level has the name.
  bool setCurrentLevelNamed(const std::string& name);
  // The list position of the level named `name` ("1" .. "26"), or -1.
  int positionOfLevel(const std::string& name) const;
  // Whether the current level is one of those outside the list.
  bool isCurrentUnlisted() const { return currentIndex >= static_cast<int>(levels.size()); }
  int getCurrentLeve() const { return currentIndex; }
  size_t levelCount() const { return levels.size(); }

  int currentIndex = 0;
  std::vector<engine::PlistValue> levelDictionaries;
  Level currentLevel;
  Level nextLevel;
  Level priorLevel;
  std::vector<engine::PlistValue> ranks;
  std::vector<Level> levels;
  // Levels played only by name, with their raw dictionaries.
  std::vector<Level> unlistedLevels;
  std::vector<engine::PlistValue> unlistedDictionaries;
  float musicVolume = 0.5f;
  float effectsVolume = 1.0f;
  engine::PlistValue currentLevelDictionary;
  // 1 while an arcade run is in progress.
  int isArcade = 0;
};

}  // namespace quillop
