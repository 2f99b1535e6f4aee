/*
 * Looks for a few marker files in a folder and turns the first missing one into a message. An
 * empty message means that all were found, which is how assetRootHoldsTheGame gets its answer.
 */
#include "game/app/AssetCheck.h"

#include <cstdio>
#include <filesystem>

#include "engine/io/FileUtils.h"

namespace quillop {
namespace {
// Files every baked asset folder has: the texts and the first screen.
constexpr const char* kMarkers[] = {"en.lproj/LocalString.plist", "en.lproj/Levels.plist", "home_play.png"};
}  // namespace

std::string missingAssetsMessage(const std::string& assetRoot) {
  for (const char* marker : kMarkers) {
    // With an error code, a failed lookup returns false instead of throwing, so an unreadable
    // folder counts as a missing file.
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(assetRoot) / marker, ec)) continue;
    return "\"" + assetRoot + "\" holds no game assets (" + marker +
           " is missing). Bake them with \"cmake --build build\", which writes build/assets/, and name that folder "
           "with --assets or QUILLOP_ASSETS.";
  }
  return "";
}

bool assetRootHoldsTheGame() {
  const std::string problem = missingAssetsMessage(engine::FileUtils::shared().getAssetRoot());
  if (!problem.empty()) std::fprintf(stderr, "quillop: %s\n", problem.c_str());
  return problem.empty();
}

}  // namespace quillop
