/*
 * Finds a node's middle in world space, so a tap lands on it wherever its parents have moved it.
 */
#include "hosts/headless/game/RunningLayer.h"

namespace headless {

engine::Vec2 centreOf(const engine::Node& item) {
  return item.convertToWorldSpace({item.getContentSize().width / 2, item.getContentSize().height / 2});
}

void tapItem(ScriptSession& session, const engine::Node& item) { session.driver().tap(centreOf(item)); }

}  // namespace headless
