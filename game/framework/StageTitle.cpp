/*
 * The heading is worked out afresh at each call, and an active party takes precedence over the
 * current level.
 */
#include "game/framework/StageTitle.h"

#include "engine/base/Format.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/TextFill.h"
#include "game/screens/party/PartyFlow.h"

namespace quillop {

std::string stageTitle() {
  const PartyFlow& flow = PartyFlow::shared();
  if (flow.active()) {
    const Party& party = flow.party();
    // Rounds count from 0: currentRound 0 of 5 fills in 1 and 5.
    return fillIn(Common::getLocalString("party_round"),
                  {std::to_string(party.currentRound() + 1), std::to_string(party.roundCount())});
  }
  return engine::format("Stage %d", LevelManager::sharedLevelManager()->getCurrentLeve() + 1);
}

}  // namespace quillop
