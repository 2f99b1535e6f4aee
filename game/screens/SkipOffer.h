// Skipping a lost level costs a key and opens the level after it. It is
// offered only in stage play, while that level is still closed, and never on
// the last level of the list, which has no level after it.
#pragma once

#include "engine/scene/Layer.h"

namespace quillop {

bool isSkipOffered();
// Lays the use-key prompt over the screen, above everything on it.
void openUseKeyHint(engine::Layer* screen);

}  // namespace quillop
