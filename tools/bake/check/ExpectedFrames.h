// The frame names the game reads from a sheet, from the catalogue's frames
// and scheme columns: a fixed range ("0..6") needs every frame, an open one
// ("1..N") needs its first (and frame 1 when it says N>=1).
#pragma once

#include "tools/bake/Catalogue.h"

#include <string>
#include <vector>

namespace check {

std::vector<std::string> expectedFrames(const bake::CatalogueRow& sheet);

}  // namespace check
