// Sharing a screen: its visible part is drawn into "share.jpg" in the
// writable folder and handed, with the share text, to the share bridge.
#pragma once

#include "engine/scene/Layer.h"

namespace quillop {

void shareScreen(engine::Layer& screen);

}  // namespace quillop
