// The three Java helper classes of the host: the banner-and-interstitial
// helper, the second interstitial network's helper and the share helper.
#pragma once

#include "game/bridges/JavaBridge.h"

namespace quillop {

JavaBridge& adMobBridge();
JavaBridge& domobBridge();
JavaBridge& shareBridge();

}  // namespace quillop
