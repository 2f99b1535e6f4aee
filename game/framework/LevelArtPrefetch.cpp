#include "game/framework/LevelArtPrefetch.h"

#include <algorithm>
#include <string_view>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace quillop {
namespace {

// The instruction card's and the mini-game base's pictures.
constexpr const char* kSharedArt[] = {
    "instruction_bg.png", "television.png", "score02.png", "play_button.png", "button_home.png",
    "button_list.png",    "miss.png",       "chongxin.png", "chongxin_hit.png", "zhanting.png",
    "zhanting_hit.png",   "bg_score.png",   "ready.png",    "go.png",           "instant_out.png",
};

constexpr std::string_view kPng = ".png";
constexpr std::string_view kPvrCcz = ".pvr.ccz";

}  // namespace

void prefetchLevelArt(const std::string& levelName) {
  engine::TextureCache& textures = engine::TextureCache::shared();
  // A mini-game loads some art only when it enters the stage, so what it has
  // not asked for is kept until the next level's art replaces it.
  textures.forgetPrefetched();
  for (const char* name : kSharedArt) textures.prefetch(name);
  const auto names = engine::FileUtils::shared().assetNamesStartingWith("level_" + levelName + "_");
  const auto has = [&names](const std::string& name) { return std::binary_search(names.begin(), names.end(), name); };
  for (const auto& name : names) {
    // A sheet baked both ways is read as .pvr.ccz.
    const bool twin = name.ends_with(kPng) && has(name.substr(0, name.size() - kPng.size()) + std::string(kPvrCcz));
    if ((name.ends_with(kPng) && !twin) || name.ends_with(kPvrCcz)) textures.prefetch(name);
  }
}

}  // namespace quillop
