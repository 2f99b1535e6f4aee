/*
 * Offers a skip by reading the saved state of the level after the current one, and lays the prompt
 * over the lost screen.
 */
#include "game/screens/SkipOffer.h"

#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/screens/prompts/UseKeyHintLayer.h"

namespace quillop {

bool isSkipOffered() {
  const LevelManager* levels = LevelManager::sharedLevelManager();
  if (levels->isArcade != 0) return false;
  // With 10 levels and index 9, next is 10, and the offer is refused before the list is indexed.
  const size_t next = static_cast<size_t>(levels->getCurrentLeve()) + 1;
  if (next >= levels->levelCount()) return false;
  return Common::getDataByKey(keys::levelState(levels->levels[next].name)) != "1";
}

void openUseKeyHint(engine::Layer* screen) {
  auto prompt = UseKeyHintLayer::create();
  prompt->owner = screen;
  screen->addChild(prompt, 200);
}

}  // namespace quillop
