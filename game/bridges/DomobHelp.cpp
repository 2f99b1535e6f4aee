/*
 * Forwards interstitial requests to the host's Java helper through domobBridge(), keeping no
 * state.
 */
#include "game/bridges/DomobHelp.h"

#include "game/bridges/HostBridges.h"

namespace quillop {

void DomobHelp::createInterAD() { domobBridge().callStatic("createInterAD", "()V", {}); }

void DomobHelp::showInterAD() { domobBridge().callStatic("showInterAD", "()V", {}); }

}  // namespace quillop
