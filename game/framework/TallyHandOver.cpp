/*
 * The party is offered the result first; if it takes it, no tally scene is built or shown.
 */
#include "game/framework/TallyHandOver.h"

#include "engine/scene/Director.h"
#include "game/party/PartyTurnRoute.h"
#include "game/screens/CalcScoreLayer.h"

namespace quillop {

void showTally(const std::string& result) {
  if (handResultToParty(result)) return;
  engine::Director::shared().replaceScene(CalcScoreLayer::scene(result));
}

}  // namespace quillop
