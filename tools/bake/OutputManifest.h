// Remembers which files the last bake wrote, so outputs whose source was
// removed or renamed are deleted instead of lingering as stale art. Only
// files the baker itself listed are ever removed.
#pragma once

#include <filesystem>
#include <vector>

namespace bake {

// Deletes every file named in `manifest` that is not in `outputs`, then
// rewrites `manifest` with `outputs`. Returns how many files were removed.
int replaceManifest(const std::filesystem::path& manifest, const std::vector<std::filesystem::path>& outputs);

}  // namespace bake
