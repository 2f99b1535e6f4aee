// Whether a folder holds the game's baked assets, checked once at start so a
// wrong --assets or QUILLOP_ASSETS stops with one clear message instead of a
// black screen that fails later.
#pragma once

#include <string>

namespace quillop {

// "" when the folder holds the game's assets; otherwise what is wrong and how to fix it.
std::string missingAssetsMessage(const std::string& assetRoot);
// For the programs a player starts: whether the asset root holds the game's
// assets; when not, says what is wrong on standard error.
bool assetRootHoldsTheGame();

}  // namespace quillop
