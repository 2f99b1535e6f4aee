#include "tools/bake/OutputManifest.h"

#include "tools/bake/Files.h"

#include <fstream>
#include <set>
#include <string>

namespace bake {

int replaceManifest(const std::filesystem::path& manifest, const std::vector<std::filesystem::path>& outputs) {
  std::set<std::string> now;
  std::string text;
  // Absolute, normalised names: the same file named from another working
  // folder must not look like a stale one.
  for (const auto& out : outputs) {
    std::string name = std::filesystem::absolute(out).lexically_normal().string();
    if (now.insert(name).second) text += name + "\n";
  }
  int removed = 0;
  std::ifstream in(manifest);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && !now.count(line) && std::filesystem::remove(line)) ++removed;
  writeText(manifest, text);
  return removed;
}

}  // namespace bake
